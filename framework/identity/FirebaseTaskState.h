// The outcome of a sign-in or token operation of the identity back end.
#pragma once

namespace TamselFramework::Network {

enum class FirebaseTaskState {
    /// Completed with a user or a token.
    Success = 0,
    /// Defined; no operation yields it.
    Faulted = 2,
    /// The SDK completed without a user, or with a blank token.
    Canceled = 3,
    /// An exception was caught during the operation, or the SDK did not answer in time.
    Exception = 4,
    /// Defined; no operation yields it.
    TokenFailed = 5,
};

}  // namespace TamselFramework::Network
