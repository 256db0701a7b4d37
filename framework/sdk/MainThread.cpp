/*
 * Moves work onto the main thread and turns a captured exception into text for messages.
 */
#include "framework/sdk/MainThread.h"

namespace TamselFramework::Sdk {
namespace {

std::string MessageOf(const std::exception& error) {
    std::string text = error.what();
    try {
        // Does nothing when the exception carries no nested one. Only one level is unwrapped: for
        // A holding B holding C, the text has A and B.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        text += "\n";
        text += inner.what();
    } catch (...) {
        text += "\nan unknown fault";
    }
    return text;
}

}  // namespace

void RunOnMainThread(std::function<void()> work) {
    auto& queue = Engine::MainThreadQueue::Main();
    if (queue.IsMainThread()) {
        work();
        return;
    }
    // A full queue logs the refusal itself; the waiting step then ends by its time-out.
    (void)queue.Post(std::move(work));
}

std::string ExceptionText(const std::exception_ptr& error) {
    // Rethrowing a null exception_ptr is undefined, so no error yields empty text.
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return MessageOf(e);
    } catch (...) {
        return "an unknown fault";
    }
}

}  // namespace TamselFramework::Sdk
