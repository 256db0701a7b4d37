/*
 * Builds a display name from its parts and answers Android's credential requests with a logged
 * error and no value.
 */
#include "framework/signin/IAppleSignIn.h"

#include "engine/Log.h"

namespace TamselFramework::Network {

// Style and phonetic flag are ignored, as are prefix, suffix and nickname.
std::string HeadlessAppleSignInPlugin::FormatName(const PersonName& name, PersonNameFormatterStyle,
                                                  bool) {
    std::string text;
    for (const std::string* part : {&name.GivenName, &name.MiddleName, &name.FamilyName}) {
        if (part->empty())
            continue;
        // The space goes in only between parts: "Ann", "" and "Lee" give "Ann Lee".
        if (!text.empty())
            text += ' ';
        text += *part;
    }
    return text;
}

std::optional<Credential> AndroidAppleCredentials::FirebaseCredential() {
    Engine::Log::Error("AppleFirebaseCredential은 ios에서만 지원됩니다.");
    return std::nullopt;
}

std::optional<AppleIdCredential> AndroidAppleCredentials::IdCredential() {
    Engine::Log::Error("AppleIdCredential은 ios에서만 지원됩니다.");
    return std::nullopt;
}

}  // namespace TamselFramework::Network
