// Sign in with Apple, seen through what the identity manager uses of it: the Apple ID
// credential's optional full name and the plugin's name formatter; and where the platform
// sign-in gets the Apple credentials from. This Android build has none: its source logs that
// they exist only on iOS and yields nothing.
#pragma once
#include <optional>
#include <string>

#include "framework/identity/IIdentitySdk.h"

namespace TamselFramework::Network {

struct PersonName {
    std::string NamePrefix;
    std::string GivenName;
    std::string MiddleName;
    std::string FamilyName;
    std::string NameSuffix;
    std::string Nickname;
};

struct AppleIdCredential {
    std::string User;
    std::optional<PersonName> FullName;
    std::string Email;
};

enum class PersonNameFormatterStyle { Default, Short, Medium, Long, Abbreviated };

class IAppleSignInPlugin {
public:
    virtual ~IAppleSignInPlugin() = default;
    virtual std::string FormatName(const PersonName& name, PersonNameFormatterStyle style,
                                   bool usePhoneticRepresentation) = 0;
};

/// The default style: given, middle and family names, blank parts left out.
class HeadlessAppleSignInPlugin final : public IAppleSignInPlugin {
public:
    std::string FormatName(const PersonName& name, PersonNameFormatterStyle style,
                           bool usePhoneticRepresentation) override;
};

class IAppleCredentialSource {
public:
    virtual ~IAppleCredentialSource() = default;
    /// The back-end credential of the Apple sign-in, or nothing.
    virtual std::optional<Credential> FirebaseCredential() = 0;
    virtual std::optional<AppleIdCredential> IdCredential() = 0;
};

/// The Android build's source: both getters log their error and yield nothing.
class AndroidAppleCredentials final : public IAppleCredentialSource {
public:
    std::optional<Credential> FirebaseCredential() override;
    std::optional<AppleIdCredential> IdCredential() override;
};

}  // namespace TamselFramework::Network
