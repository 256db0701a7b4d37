#include "engine/present/IPresenter.h"

#include "engine/Loop.h"

namespace Engine {

namespace {
// Window events come before the UI's own input work (order 0) so a click lands this frame.
constexpr int PUMP_ORDER = -100;
}  // namespace

void IPresenter::Attach(Loop& loop) {
    _pump = loop.AddSystem(
        Phase::Input, [this] { PumpEvents(); }, PUMP_ORDER, "presenter.events");
    _present = loop.AddSystem(
        Phase::Present, [this] { Present(); }, 0, "presenter.draw");
}

}  // namespace Engine
