// A red-dot badge: shown while any of the kinds it listens to is flagged. Any code flags a kind
// with Reddot::Notify; every live badge then shows or hides itself, and a badge that starts
// later shows the current state at once. Flags last for the whole process.
//
//   Reddot::Notify(ReddotType::Example, true);    // every badge listening to Example shows
//
// Main thread only.
#pragma once
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

enum class ReddotType { None = 0, Example = 1 };

class Reddot final : public Engine::Component {
public:
    Reddot() = default;

    /// The kinds this badge listens to; authored with the screen.
    std::vector<ReddotType> reddotTypes;

    /// Stores the flag of `reddotType` and shows or hides every started badge; None changes
    /// nothing.
    static void Notify(ReddotType reddotType, bool active);
    /// True for None, the kind no badge is flagged by.
    static bool IgnoreFilter(ReddotType reddotType);

    /// Activates the badge unless it is shown already.
    void Show();
    /// Deactivates the badge.
    void Hide();
    bool IsShown() const { return _isShow; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool ListensTo(ReddotType reddotType) const;

    bool _isShow = false;

    static inline std::vector<Engine::Ref<Reddot>> _reddotList;
    static inline std::map<ReddotType, bool> _notifyDic;
};
