// Reading of scenario files into answers, notices and the start-up sequence.
#include "tools/host_peer/Scenario.h"

#include "tools/host_peer/BallHost.h"
#include "tools/host_peer/CharacterHost.h"
#include "tools/host_peer/FarmHost.h"

#include <fstream>
#include <sstream>

namespace QuenTools::Host {

namespace {

// Parse reads a whole scenario in one pass and throws ScenarioError with the path of the bad
// entry, such as "init[2].result"; the lookups then work on the finished Scenario. The init
// operations must be read before the farm, character and ball sections, because checking those
// needs the master ID, and for the farm the master data, found in Init. The three sections are
// parsed there only to reject bad ones and are stored as plain JSON.
int ReadResult(const Json& entry, const std::string& where) {
    const auto it = entry.find("result");
    if (it == entry.end()) return 0;
    if (!it->is_number_integer()) throw ScenarioError(where + ".result must be an integer");
    return it->get<int>();
}

std::string ReadPayload(const Json& entry, const char* key) {
    const auto it = entry.find(key);
    // A missing payload goes out as an empty object, the same default OutgoingEnvelope has.
    if (it == entry.end()) return "{}";
    return PayloadText(*it);
}

std::string ReadName(const Json& entry, const char* key, const std::string& where) {
    const auto it = entry.find(key);
    // The type test must come before get, which throws the JSON library's own exception on a value
    // that isn't a string.
    if (it == entry.end() || !it->is_string() || it->get<std::string>().empty()) {
        throw ScenarioError(where + "." + key + " must be a non-empty string");
    }
    return it->get<std::string>();
}

void RequireObject(const Json& value, const std::string& where) {
    if (!value.is_object()) throw ScenarioError(where + " must be an object");
}

OutgoingEnvelope ReadOperation(const Json& entry, const std::string& where) {
    RequireObject(entry, where);
    return {BridgeType::FromNativeOp, ReadName(entry, "op_name", where), ReadResult(entry, where), ReadPayload(entry, "data")};
}

OutgoingEnvelope ReadResponse(const Json& entry, std::string func, const std::string& where) {
    return {BridgeType::CppResponse, std::move(func), ReadResult(entry, where), ReadPayload(entry, "json")};
}

Notice ReadNotice(const std::string& name, const Json& entry, const std::string& where) {
    RequireObject(entry, where);
    Notice notice;
    notice.Name = name;
    // An "after" that is present but empty is refused, so an empty After can only mean the key was
    // absent.
    if (const auto after = entry.find("after"); after != entry.end()) notice.After = ReadName(entry, "after", where);
    const bool isResponse = entry.contains("func");
    const bool isOperation = entry.contains("op_name");
    // Equal flags cover both bad cases: the two keys together, and neither.
    if (isResponse == isOperation) throw ScenarioError(where + " needs exactly one of func and op_name");
    notice.Envelope = isResponse ? ReadResponse(entry, ReadName(entry, "func", where), where) : ReadOperation(entry, where);
    return notice;
}

} // namespace

std::string OutgoingEnvelope::EnvelopeText() const {
    // The two builders take their arguments in different orders: name first here, result first for
    // a response. Every Kind other than FromNativeOp is written as a response.
    if (Kind == BridgeType::FromNativeOp) return FromNativeOpText(Name, Result, Text);
    return CppResponseText(Result, Name, Text);
}

Scenario Scenario::Parse(std::string_view text) {
    // With exceptions switched off the parser returns a discarded value, which the next line turns
    // into a ScenarioError.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) throw ScenarioError("scenario is not valid JSON");
    RequireObject(root, "scenario");

    Scenario scenario;
    if (const auto it = root.find("init_on_connect"); it != root.end()) {
        if (!it->is_boolean()) throw ScenarioError("init_on_connect must be true or false");
        scenario.InitOnConnect = it->get<bool>();
    }
    if (const auto it = root.find("init"); it != root.end()) {
        if (!it->is_array()) throw ScenarioError("init must be an array");
        for (std::size_t i = 0; i < it->size(); ++i) scenario.Init.push_back(ReadOperation((*it)[i], "init[" + std::to_string(i) + "]"));
    }
    if (const auto it = root.find("answers"); it != root.end()) {
        RequireObject(*it, "answers");
        for (const auto& [func, entry] : it->items()) {
            const std::string where = "answers." + func;
            RequireObject(entry, where);
            // The map key stays the name of the request; only the name the answer goes out under
            // changes when the entry has its own "func".
            const std::string answer = entry.contains("func") ? ReadName(entry, "func", where) : AnswerName(func);
            scenario.Answers.emplace(func, ReadResponse(entry, answer, where));
        }
    }
    if (const auto it = root.find("notices"); it != root.end()) {
        RequireObject(*it, "notices");
        for (const auto& [name, entry] : it->items()) scenario.Notices.push_back(ReadNotice(name, entry, "notices." + name));
    }
    if (const auto it = root.find("farm"); it != root.end()) {
        RequireObject(*it, "farm");
        // MasterData returns by value, so it is held in a local for the pointer passed below.
        // Without master data that pointer leads to a JSON null and is not itself null.
        const Json master = scenario.MasterData();
        (void)FarmHost::Parse(&*it, scenario.MasterID(), &master);  // refused here rather than when the module asks
        scenario.Farm = *it;
    }
    if (const auto it = root.find("character"); it != root.end()) {
        (void)CharacterHost::Parse(*it, scenario.MasterID());
        scenario.Character = *it;
    }
    if (const auto it = root.find("ball"); it != root.end()) {
        (void)BallHost::Parse(&*it, scenario.MasterID());
        scenario.Ball = *it;
    }
    return scenario;
}

Scenario Scenario::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ScenarioError("cannot open scenario file " + path);
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then refuses as invalid JSON.
    text << file.rdbuf();
    return Parse(text.str());
}

std::int32_t Scenario::MasterID() const {
    for (const auto& op : Init) {
        if (op.Name != "initMasterData") continue;
        const Json data = Json::parse(op.Text, nullptr, false);
        // An entry without an integer master_id is passed over and the search goes on, so a later
        // initMasterData can still supply the ID.
        if (data.is_object() && data.contains("master_id") && data["master_id"].is_number_integer()) return data["master_id"].get<std::int32_t>();
    }
    return 0;
}

Json Scenario::MasterData() const {
    for (const auto& op : Init) {
        if (op.Name != "initMasterData") continue;
        const Json data = Json::parse(op.Text, nullptr, false);
        // Any object will do here, with or without a master_id, so this can settle on an earlier
        // entry than MasterID does.
        if (data.is_object()) return data;
    }
    return nullptr;
}

const OutgoingEnvelope* Scenario::AnswerFor(const std::string& func) const {
    const auto it = Answers.find(func);
    // The pointer leads into Answers and lasts only as long as that entry does.
    return it == Answers.end() ? nullptr : &it->second;
}

const Notice* Scenario::FindNotice(const std::string& name) const {
    for (const auto& notice : Notices) {
        if (notice.Name == name) return &notice;
    }
    return nullptr;
}

std::vector<const Notice*> Scenario::NoticesAfter(const std::string& name) const {
    std::vector<const Notice*> cued;
    // Notices sent only on demand have an empty After, so without this return an empty name would
    // cue all of them.
    if (name.empty()) return cued;
    for (const auto& notice : Notices) {
        // The pointers lead into Notices, so adding to or replacing that vector can leave them
        // dangling.
        if (notice.After == name) cued.push_back(&notice);
    }
    return cued;
}

} // namespace QuenTools::Host
