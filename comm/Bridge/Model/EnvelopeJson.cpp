#include "comm/Bridge/Model/EnvelopeJson.h"

#include "comm/Bridge/BridgeJson.h"
#include "comm/Network/Json/JsonDepth.h"
#include "framework/Core/Exceptions.h"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace QuenFramework::Bridge::Model {

namespace {

Json Text(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }

// One top-level member of an envelope as the reader met it.
struct Member {
    enum class Kind { Absent, Null, Text, Signed, Unsigned, Other };
    Kind kind = Kind::Absent;
    std::string text;
    int64_t number = 0;
};

// Reads an envelope without building its tree: only the top-level members it names are kept
// (a text moved out of the parser, not copied), everything else is skipped as it streams by, and
// nesting beyond the host's limit stops the read at once.
template <size_t N>
class EnvelopeReader final {
public:
    explicit EnvelopeReader(const std::array<std::string_view, N>& keys) : _keys(keys) {}

    void Read(std::string_view text) {
        (void)Json::sax_parse(text, this);
        if (_rootType != "object") throw InvalidDataException("Envelope is not a JSON object: " + std::string(_rootType));
    }
    [[nodiscard]] Member& Get(size_t index) { return _members[index]; }

    // The reader's events (nlohmann's SAX interface).
    bool null() { return Scalar("null", [](Member& m) { m.kind = Member::Kind::Null; }); }
    bool boolean(bool) { return Scalar("boolean", Other); }
    bool number_integer(Json::number_integer_t value) {
        return Scalar("number", [value](Member& m) {
            m.kind = Member::Kind::Signed;
            m.number = value;
        });
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Scalar("number", [value](Member& m) {
            m.kind = value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? Member::Kind::Signed : Member::Kind::Unsigned;
            m.number = static_cast<int64_t>(value);
        });
    }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Scalar("number", Other); }
    bool string(Json::string_t& value) {
        return Scalar("string", [&value](Member& m) {
            m.kind = Member::Kind::Text;
            m.text = std::move(value);
        });
    }
    bool binary(Json::binary_t&) { return Scalar("binary", Other); }
    bool start_object(std::size_t) { return Open("object"); }
    bool start_array(std::size_t) { return Open("array"); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& name) {
        if (_depth != 1) return true;
        _current = nullptr;
        for (size_t i = 0; i < N; ++i) {
            if (name == _keys[i]) _current = &_members[i];
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        if (const auto* parseError = dynamic_cast<const Json::parse_error*>(&error)) throw *parseError;
        throw InvalidDataException(error.what());
    }

private:
    static void Other(Member& m) { m.kind = Member::Kind::Other; }

    template <typename Set>
    bool Scalar(const char* type, Set&& set) {
        if (_depth == 0) _rootType = type;
        if (_depth == 1 && _current != nullptr) set(*_current);
        return true;
    }
    bool Open(const char* type) {
        if (_depth == 0) _rootType = type;
        if (_depth == 1 && _current != nullptr) _current->kind = Member::Kind::Other;
        if (++_depth > Network::Json::MaxHostJsonDepth) throw InvalidDataException("Envelope refused: " + Network::Json::TooDeepText());
        return true;
    }
    bool Close() {
        --_depth;
        return true;
    }

    std::array<std::string_view, N> _keys;
    std::array<Member, N> _members{};
    Member* _current = nullptr;  // the wanted member whose value comes next, at the top level
    int _depth = 0;
    std::string_view _rootType;
};

std::optional<std::string> ReadText(Member& member, const char* key) {
    switch (member.kind) {
    case Member::Kind::Absent:
    case Member::Kind::Null: return std::nullopt;
    case Member::Kind::Text: return std::move(member.text);
    default: throw FormatException(std::string("Envelope key \"") + key + "\" is not a text");
    }
}

int32_t ReadResult(const Member& member) {
    switch (member.kind) {
    case Member::Kind::Absent: return 0;
    case Member::Kind::Signed:
        if (member.number >= std::numeric_limits<int32_t>::min() && member.number <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(member.number);
        }
        throw OverflowException("Value was either too large or too small for an Int32.");
    case Member::Kind::Unsigned: throw OverflowException("Value was either too large or too small for an Int32.");
    default: throw FormatException("Envelope key \"result\" is not an integer");
    }
}

} // namespace

std::string ToJson(const CppRequest& envelope) {
    return WriteJson(Json{{"func", Text(envelope.Func)}, {"json", Text(envelope.Json)}});
}

std::string ToJson(const CppResponse& envelope) {
    return WriteJson(Json{{"result", envelope.Result}, {"func", Text(envelope.Func)}, {"json", Text(envelope.Json)}});
}

std::string ToJson(const FromNativeOp& envelope) {
    return WriteJson(Json{{"op_name", Text(envelope.OpName)}, {"result", envelope.Result}, {"data", Text(envelope.Data)}});
}

std::string ToJson(const ToNativeOp& envelope) {
    return WriteJson(Json{{"op_name", Text(envelope.OpName)}, {"data", Text(envelope.Data)}});
}

CppRequest CppRequestFromJson(std::string_view text) {
    EnvelopeReader<2> reader({"func", "json"});
    reader.Read(text);
    auto func = ReadText(reader.Get(0), "func");
    return CppRequest{std::move(func), ReadText(reader.Get(1), "json")};
}

CppResponse CppResponseFromJson(std::string_view text) {
    EnvelopeReader<3> reader({"result", "func", "json"});
    reader.Read(text);
    const int32_t result = ReadResult(reader.Get(0));
    auto func = ReadText(reader.Get(1), "func");
    return CppResponse{result, std::move(func), ReadText(reader.Get(2), "json")};
}

FromNativeOp FromNativeOpFromJson(std::string_view text) {
    EnvelopeReader<3> reader({"op_name", "result", "data"});
    reader.Read(text);
    auto opName = ReadText(reader.Get(0), "op_name");
    const int32_t result = ReadResult(reader.Get(1));
    return FromNativeOp{std::move(opName), result, ReadText(reader.Get(2), "data")};
}

ToNativeOp ToNativeOpFromJson(std::string_view text) {
    EnvelopeReader<2> reader({"op_name", "data"});
    reader.Read(text);
    auto opName = ReadText(reader.Get(0), "op_name");
    return ToNativeOp{std::move(opName), ReadText(reader.Get(1), "data")};
}

} // namespace QuenFramework::Bridge::Model
