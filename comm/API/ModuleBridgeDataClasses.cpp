/*
 * Builds the table of classes the bridge is told about, pairing a group name and a class name with
 * that class's Methods(). There are two groups, one for answers and one for operations that come
 * from the native side. CommonCppResponse has no include of its own here and arrives through
 * another response header.
 */
#include "comm/API/ModuleBridgeDataClasses.h"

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

namespace QuenFramework::API {

// Builds a new vector on each call, running the Methods() calls in the order listed. A new data
// class needs its own row here to be part of the result.
std::vector<Bridge::BridgeDataClass> ModuleBridgeDataClasses() {
    // String literals live as long as the program, so the group names stay valid after the return.
    constexpr const char* answers = "API.CppResponse";
    constexpr const char* operations = "API.FromNative";
    using namespace CppResponse;
    using namespace FromNative;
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

} // namespace QuenFramework::API
