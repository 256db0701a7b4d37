// The keys that the tutorial table's focus and execute rows name, the controls that carry them
// and the hint templates and portraits a row may name. One list for both sides: the templates
// put their focus items under these keys, the tutorial registers its hints and portraits from
// them, and `sheetpack validate` refuses a row whose key nothing carries (such a step would
// wait for ever). Dependency-free, so the table tools include it too.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace Quillmoor::System::TutorialFocusKeys {

// One key per card slot of the battle's hand (three: CardTemplates::BuildBottomUI); keep in
// step with its slot count.
inline constexpr std::string_view IN_GAME_SKILL_SLOT_0 = "Tutorial_InGame_SkillSlot_0";
inline constexpr std::string_view IN_GAME_SKILL_SLOT_1 = "Tutorial_InGame_SkillSlot_1";
inline constexpr std::string_view IN_GAME_SKILL_SLOT_2 = "Tutorial_InGame_SkillSlot_2";
/// Card slot i of the battle's hand carries IN_GAME_SKILL_SLOT_KEYS[i].
inline constexpr std::array IN_GAME_SKILL_SLOT_KEYS{IN_GAME_SKILL_SLOT_0, IN_GAME_SKILL_SLOT_1,
                                                    IN_GAME_SKILL_SLOT_2};

inline constexpr std::string_view LOBBY_MENU_SHOP = "Tutorial_Lobby_Menu_Shop";
inline constexpr std::string_view LOBBY_MENU_SKILL = "Tutorial_Lobby_Menu_Skill";
inline constexpr std::string_view LOBBY_SHOP_CHARACTER_X10 = "Tutorial_Lobby_Shop_Character_x10";
inline constexpr std::string_view LOBBY_GACHA_RESULT = "Tutorial_Lobby_GachaResult";
inline constexpr std::string_view LOBBY_SKILL_GROWTH_SLOT = "Tutorial_Lobby_SkillGrowthSlot";
inline constexpr std::string_view LOBBY_CHAR_GROWTH_EQUIP = "Tutorial_Lobby_CharGrowth_Equip";
inline constexpr std::string_view LOBBY_DECK_SLOT_0 = "Tutorial_Lobby_DeckSlot_0";

/// Where a key's control lives: a lesson of groups 1-3 runs in the battle, later ones in the
/// lobby, and a row pointing at a control of the other place never finds it.
enum class Place { InGame, Lobby };

struct FocusKey {
    std::string_view key;
    Place place;
    /// The control and the template that carries the item (for messages and the docs).
    std::string_view control;
};

inline constexpr std::array FOCUS_KEYS{
    FocusKey{IN_GAME_SKILL_SLOT_0, Place::InGame, "InGameSkillSlot 0 of the battle's hand"},
    FocusKey{IN_GAME_SKILL_SLOT_1, Place::InGame, "InGameSkillSlot 1 of the battle's hand"},
    FocusKey{IN_GAME_SKILL_SLOT_2, Place::InGame, "InGameSkillSlot 2 of the battle's hand"},
    FocusKey{LOBBY_MENU_SHOP, Place::Lobby, "LobbyMenuButton Shop (UI/LobbyManager)"},
    FocusKey{LOBBY_MENU_SKILL, Place::Lobby, "LobbyMenuButton Skill (UI/LobbyManager)"},
    FocusKey{LOBBY_SHOP_CHARACTER_X10, Place::Lobby,
             "LobbyPurchaseBTN x10 of package 1001 (UI/LobbyShopPopup)"},
    FocusKey{LOBBY_GACHA_RESULT, Place::Lobby,
             "LobbyGachaResultPopup's skip-and-close button (UI/LobbyGachaResultPopup)"},
    FocusKey{LOBBY_SKILL_GROWTH_SLOT, Place::Lobby,
             "SkillGrowthSlot of card TUTORIAL_CARD_ID (UI/Slot_SkillGrowth)"},
    FocusKey{LOBBY_CHAR_GROWTH_EQUIP, Place::Lobby,
             "LobbyCharGrowthPopup's equip button (UI/LobbyCharGrowthPopup)"},
    FocusKey{LOBBY_DECK_SLOT_0, Place::Lobby,
             "SkillSelectSlot 0 of the deck page (UI/LobbySkillPopup)"},
};

/// Hint templates the tutorial registers under their focus key; an execute row's key must be
/// one, a focus row's key may be one.
inline constexpr std::array HINT_TEMPLATE_KEYS{IN_GAME_SKILL_SLOT_1};

/// Portrait sprites a dialog row may name (registered by the tutorial).
inline constexpr std::array<std::string_view, 2> PORTRAIT_KEYS{"Tutorial/Portrait_Hero",
                                                               "Tutorial/Portrait_Goblin"};

/// The only card whose deck-page slot keeps its focus item while the tutorial runs.
inline constexpr std::int32_t TUTORIAL_CARD_ID = 11402;

}  // namespace Quillmoor::System::TutorialFocusKeys
