// The headless presenter: no window and no pixels. The default under CI and with
// `--headless`; it only counts the frames it was asked to show.
#pragma once
#include <cstdint>

#include "engine/present/IPresenter.h"

namespace Engine {

class NullPresenter final : public IPresenter {
public:
    NullPresenter() = default;

    void PumpEvents() override {}
    void Present() override { ++_framesPresented; }
    bool ShowsWindow() const override { return false; }
    /// Always an error: nothing is drawn headless.
    Result<void> SaveScreenshot(const std::string& path) override;

    std::int64_t FramesPresented() const { return _framesPresented; }

private:
    std::int64_t _framesPresented = 0;
};

}  // namespace Engine
