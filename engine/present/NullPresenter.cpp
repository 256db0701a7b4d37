/*
 * Refuses screenshots with an error naming the path, so callers learn that no file appeared.
 */
#include "engine/present/NullPresenter.h"

namespace Engine {

Result<void> NullPresenter::SaveScreenshot(const std::string& path) {
    return Result<void>::Fail("cannot write the screenshot '" + path +
                              "': the headless presenter draws nothing");
}

}  // namespace Engine
