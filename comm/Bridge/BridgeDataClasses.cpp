#include "comm/Bridge/BridgeDataClasses.h"

#include "comm/API/CppResponse/AppCppResponse.h"
#include "comm/API/CppResponse/CharacterCppResponse.h"
#include "comm/API/CppResponse/CoupleCppResponse.h"
#include "comm/API/CppResponse/CurrencyCppResponse.h"
#include "comm/API/CppResponse/DiceGameCppResponse.h"
#include "comm/API/CppResponse/FarmCppResponse.h"
#include "comm/API/CppResponse/GiftCppResponse.h"
#include "comm/API/CppResponse/MaskedBallCppResponse.h"
#include "comm/API/CppResponse/PetCppResponse.h"
#include "comm/API/FromNative/InitOpFromNative.h"
#include "comm/API/FromNative/UserOpFromNative.h"

namespace QuenFramework::Bridge {

std::vector<BridgeDataClass> ModuleBridgeDataClasses() {
    constexpr const char* answers = "API.CppResponse";
    constexpr const char* operations = "API.FromNative";
    using namespace API::CppResponse;
    using namespace API::FromNative;
    return {
        {answers, "AppCppResponse", AppCppResponse::Methods()},
        {answers, "CharacterCppResponse", CharacterCppResponse::Methods()},
        {answers, "CommonCppResponse", CommonCppResponse::Methods()},
        {answers, "CoupleCppResponse", CoupleCppResponse::Methods()},
        {answers, "CurrencyCppResponse", CurrencyCppResponse::Methods()},
        {answers, "DiceGameCppResponse", DiceGameCppResponse::Methods()},
        {answers, "FarmCppResponse", FarmCppResponse::Methods()},
        {answers, "GiftCppResponse", GiftCppResponse::Methods()},
        {answers, "MaskedBallCppResponse", MaskedBallCppResponse::Methods()},
        {answers, "PetCppResponse", PetCppResponse::Methods()},
        {operations, "InitOpFromNative", InitOpFromNative::Methods()},
        {operations, "UserOpFromNative", UserOpFromNative::Methods()},
    };
}

MethodInfo DictionaryMethod(std::string name, void (*function)(int32_t, const std::optional<Dictionary>&)) {
    auto fromJson = [](const Json& value) -> std::any {
        if (value.is_null()) return std::optional<Dictionary>();
        if (!value.is_object()) throw FormatException(std::string("a dictionary cannot be read from a JSON ") + value.type_name());
        return std::optional<Dictionary>(value);
    };
    ParameterInfo payload{std::type_index(typeid(std::optional<Dictionary>)), "Dictionary", std::move(fromJson)};
    auto invoke = [function](int32_t result, std::any& held) { function(result, *std::any_cast<std::optional<Dictionary>>(&held)); };
    return MethodInfo(std::move(name), {ParameterInfo::Of<int32_t>(), std::move(payload)}, std::move(invoke), {});
}

} // namespace QuenFramework::Bridge
