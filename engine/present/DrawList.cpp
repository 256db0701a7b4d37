/*
 * Turns the active scene into one flat list of draw items in screen pixels, in drawing order.
 * World sprites are appended first, in sorting order. Each enabled root canvas is then walked
 * parent before child, every graphic becomes at most one item tagged with sort keys, and the
 * tagged items are sorted and appended after the sprites. Selectable tints are gathered before the
 * walk because they are multiplied into each graphic's colour there. Images and sprites without
 * art become labelled boxes, and radial fills become point fans cut to the image's rectangle.
 */
#include "engine/present/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteRenderer.h"

namespace Engine {

namespace {

// Shapes fainter than this are not worth a draw call.
constexpr float MIN_ALPHA = 0.002f;
// A label is set at this share of its box's height, within these pixel sizes.
constexpr float LABEL_HEIGHT_SHARE = 0.3f;
// A size under the minimum drops the label instead of enlarging it, so boxes lower than about 30
// pixels stay blank. The maximum is reached at a height of 120 pixels.
constexpr float MIN_LABEL_PIXELS = 9.0f;
constexpr float MAX_LABEL_PIXELS = 36.0f;
// Share of the box's shorter side, so a thin bar gets small corners.
constexpr float CORNER_SHARE = 0.18f;
constexpr float MAX_CORNER_PIXELS = 24.0f;

// A canvas item with its sort keys, compared in the order overlay, sortingOrder, rootIndex, depth.
// World sprites skip this step.
struct Placed {
    DrawItem item;
    bool overlay = false;
    int sortingOrder = 0;
    int rootIndex = 0;
    int depth = 0;
};

// Maps a point of a UI element's local space to screen pixels.
struct ScreenMap {
    const Transform* transform = nullptr;
    // Null for an overlay canvas, whose world coordinates are taken as screen pixels already.
    const Camera* camera = nullptr;

    Vector2 operator()(Vector2 local) const {
        Vector3 world = transform->TransformPoint({local.x, local.y, 0.0f});
        if (camera != nullptr) {
            Vector3 s = camera->WorldToScreenPoint(world);
            return {s.x, s.y};
        }
        return {world.x, world.y};
    }
    // Maps all four corners, since under rotation any of them may be the outermost. The result is
    // axis-aligned and so can be larger than the element: a 100 by 100 square turned 45 degrees
    // gives about 141 by 141.
    Rect Bounds(const Rect& local) const {
        std::array<Vector2, 4> p{(*this)(local.min()), (*this)({local.xMin(), local.yMax()}),
                                 (*this)(local.max()), (*this)({local.xMax(), local.yMin()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vector2& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    /// Screen pixels per local unit, measured on the y axis.
    float PixelsPerUnit() const { return Vector2::Distance((*this)({0, 1}), (*this)({0, 0})); }
};

bool Visible(const Rect& r, const Color& c) {
    return r.width > 0.0f && r.height > 0.0f && c.a > MIN_ALPHA;
}

// The weights sum to 1, so white gives 1 and black 0.
float Luminance(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

// Dark ink over bright fills, white over the rest. The label takes the fill's alpha so that both
// fade together.
Color LabelColorOver(const Color& fill) {
    Color ink = Luminance(fill) > 0.6f ? Color(0.1f, 0.1f, 0.12f) : Color::White();
    return ink.WithAlpha(fill.a);
}

// Alpha is ignored: a half-transparent white still counts as untinted. The 0.99 limit lets nearly
// white tints pass as white.
bool IsTinted(const Color& tint) {
    constexpr float WHITE = 0.99f;
    return tint.r < WHITE || tint.g < WHITE || tint.b < WHITE;
}

// The colour an art-less sprite shows under a white tint: a muted tone of its own, picked
// from its key, dark enough that white text and labels drawn over it stay readable (a white
// number over a white frame would vanish). A tinted sprite keeps its tint.
Color StandInFill(std::string_view key, const Color& tint) {
    if (IsTinted(tint))
        return tint;
    // A fixed hash keeps a key's colour the same in every run, which std::hash does not promise.
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : key) {
        // Without the cast, bytes above 127 would be sign-extended where char is signed, and the
        // same key would hash differently between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Hue from the key; saturation and value fixed (HSV to RGB).
    constexpr float SATURATION = 0.35f;
    constexpr float VALUE = 0.5f;
    // Hue lies in 0 up to, but not including, 6, one unit per sector of the colour wheel. A
    // remainder of 90 gives hue 1.5, chroma 0.175, x 0.0875 and m 0.325, so case 1 yields (0.4125,
    // 0.5, 0.325).
    const float hue = static_cast<float>(hash % 360u) / 60.0f;
    const float chroma = VALUE * SATURATION;
    const float x = chroma * (1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f));
    const float m = VALUE - chroma;
    float r = 0.0f, g = 0.0f, b = 0.0f;
    switch (static_cast<int>(hue)) {
        case 0:
            r = chroma, g = x;
            break;
        case 1:
            r = x, g = chroma;
            break;
        case 2:
            g = chroma, b = x;
            break;
        case 3:
            g = x, b = chroma;
            break;
        case 4:
            r = x, b = chroma;
            break;
        default:
            r = chroma, b = x;
            break;
    }
    return Color(r + m, g + m, b + m, tint.a);
}

// Black at alpha 0.5 counts as a shade; opaque black does not, because nothing beneath it shows
// through.
bool IsShade(const Color& tint) {
    constexpr float OPAQUE = 0.99f;
    constexpr float DARK = 0.2f;
    return IsTinted(tint) && tint.a < OPAQUE && Luminance(tint) < DARK;
}

// A rounded box labelled after `key`, or a plain box when there is no key.
DrawItem SpriteBox(const Rect& rect, const Color& color, std::string_view key,
                   std::string objectName) {
    DrawItem item;
    item.rect = rect;
    item.color = color;
    item.objectName = std::move(objectName);
    if (key.empty()) {
        item.shape = DrawItem::Shape::Box;
        return item;
    }
    item.color = StandInFill(key, color);
    item.shape = DrawItem::Shape::RoundedBox;
    item.cornerRadius =
        std::min(std::min(rect.width, rect.height) * CORNER_SHARE, MAX_CORNER_PIXELS);
    // A dark translucent sprite shades what lies under it (a card's dim): its label would
    // be drawn over the texts beneath.
    if (IsShade(color))
        return item;
    // A box 60 pixels high gets an 18 pixel label, one 200 high is capped at 36, and one 20 high
    // would need 6 and gets none.
    float size = std::min(rect.height * LABEL_HEIGHT_SHARE, MAX_LABEL_PIXELS);
    if (size >= MIN_LABEL_PIXELS) {
        item.text = DrawList::ShortLabel(key);
        item.fontSize = size;
        item.alignment = TextAnchor::MiddleCenter;
        // Chosen against the final fill, not the tint passed in: a white tint has been replaced by
        // a darker tone, over which dark ink would be hard to read.
        item.textColor = LabelColorOver(item.color);
    }
    return item;
}

Canvas* EnabledCanvasOn(const GameObject* go) {
    for (Canvas* canvas : go->GetComponents<Canvas>()) {
        if (canvas->Enabled())
            return canvas;
    }
    return nullptr;
}

// Appends one item or nothing. A graphic without a RectTransform, with a zero scale on x or y, too
// faint to see, or of a type not handled below adds nothing.
void AddGraphic(Graphic* graphic, const Camera* camera, Color tint, std::vector<DrawItem>& out) {
    auto* rect = dynamic_cast<RectTransform*>(graphic->transform());
    if (rect == nullptr)
        return;
    Vector3 scale = rect->LossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f)
        return;
    ScreenMap map{rect, camera};
    Color color = graphic->DrawColor() * tint;
    const std::string& name = graphic->Name();

    if (auto* text = dynamic_cast<Text*>(graphic)) {
        DrawItem item;
        item.shape = DrawItem::Shape::Text;
        item.rect = map.Bounds(rect->GetRect());
        item.color = color;
        item.text = DrawList::PlainText(text->GetText());
        // The font size is in local units, so size 20 at 1.5 pixels per unit becomes 30 pixels.
        item.fontSize = static_cast<float>(text->FontSize()) * map.PixelsPerUnit();
        item.alignment = text->Alignment();
        item.textColor = color;
        item.objectName = name;
        // Tested after the tags are stripped, so a string made of tags alone yields no item.
        if (!item.text.empty() && item.fontSize >= 1.0f && color.a > MIN_ALPHA) {
            out.push_back(std::move(item));
        }
        return;
    }
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        Rect screen = map.Bounds(image->DrawRect());
        if (!Visible(screen, color))
            return;
        // An image without a sprite gets an empty key, which SpriteBox turns into a plain,
        // unlabelled box.
        std::string_view key = image->GetSprite() ? image->GetSprite()->name : std::string_view();
        // Horizontal and vertical fills are drawn as boxes like unfilled images; the other fill
        // methods need a fan.
        bool radial = image->GetType() == Image::Type::Filled &&
                      image->GetFillMethod() != Image::FillMethod::Horizontal &&
                      image->GetFillMethod() != Image::FillMethod::Vertical;
        if (!radial) {
            out.push_back(SpriteBox(screen, color, key, name));
            return;
        }
        DrawItem item;
        item.shape = DrawItem::Shape::Fan;
        item.rect = screen;
        item.color = color;
        item.objectName = name;
        item.points = DrawList::RadialFan(screen, image->GetFillMethod(), image->FillOrigin(),
                                          image->FillClockwise(), image->FillAmount());
        // The fan is empty when the fill amount is zero.
        if (!item.points.empty())
            out.push_back(std::move(item));
        return;
    }
    if (auto* raw = dynamic_cast<RawImage*>(graphic)) {
        Rect screen = map.Bounds(rect->GetRect());
        if (Visible(screen, color))
            out.push_back(SpriteBox(screen, color, raw->TextureName(), name));
    }
}

// Walks depth first, so a parent's graphics get lower depths than its children's and are drawn
// beneath them. The depth counter is shared by reference across the whole root canvas, while
// canvas is passed by value, so a nested canvas affects its own subtree and not its siblings. The
// scratch vector is a buffer reused between calls.
void CollectCanvas(GameObject* go, Canvas* canvas, const Camera* camera, bool overlay,
                   int rootIndex, int& depth, const std::map<const Graphic*, Color>& tints,
                   std::vector<Placed>& placed, std::vector<DrawItem>& scratch) {
    // An inactive object ends the walk for its whole subtree.
    if (!go->ActiveInHierarchy())
        return;
    // A disabled canvas is passed over, and its subtree keeps the sorting order of the canvas
    // above.
    if (Canvas* own = EnabledCanvasOn(go))
        canvas = own;
    for (Component* component : go->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component);
        if (graphic == nullptr || !graphic->IsActiveAndEnabled())
            continue;
        // Taken even if the graphic yields no item. Gaps do no harm because depths are only
        // compared.
        int myDepth = depth++;
        auto tint = tints.find(graphic);
        scratch.clear();
        AddGraphic(graphic, camera, tint == tints.end() ? Color::White() : tint->second, scratch);
        for (DrawItem& item : scratch) {
            // The sorting order comes from the nearest enabled canvas, so a nested one can move
            // above or below its siblings, but overlay and rootIndex stay those of the root.
            placed.push_back(
                {std::move(item), overlay, canvas->EffectiveSortingOrder(), rootIndex, myDepth});
        }
    }
    for (GameObject* child : go->Children()) {
        CollectCanvas(child, canvas, camera, overlay, rootIndex, depth, tints, placed, scratch);
    }
}

// Without a main camera there is no mapping to the screen, and no sprite is listed.
void CollectSprites(std::vector<DrawItem>& out) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr)
        return;
    std::vector<SpriteRenderer*> renderers;
    for (SpriteRenderer* r : Object::FindObjectsOfType<SpriteRenderer>()) {
        if (r->IsActiveAndEnabled() && r->GetSprite())
            renderers.push_back(r);
    }
    // Stable, so sprites of equal order keep the sequence in which they were found.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const SpriteRenderer* a, const SpriteRenderer* b) {
                         return a->SortingOrder() < b->SortingOrder();
                     });
    for (SpriteRenderer* r : renderers) {
        Rect world = r->WorldBounds();
        Vector3 a = camera->WorldToScreenPoint({world.xMin(), world.yMin(), 0.0f});
        Vector3 b = camera->WorldToScreenPoint({world.xMax(), world.yMax(), 0.0f});
        // Min and fabs keep the size positive if the projection swaps the two corners.
        Rect screen(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                    std::fabs(b.y - a.y));
        if (!Visible(screen, r->GetColor()))
            continue;
        out.push_back(SpriteBox(screen, r->GetColor(), r->GetSprite()->name, r->Name()));
    }
}

// Where a ray from `from` at `radians` leaves `rect` (`from` lies inside or on its edge).
Vector2 Exit(const Rect& rect, Vector2 from, double radians) {
    // The ray leaves through the nearest side it heads for, so the smallest t wins. In a 100 by 50
    // rectangle at the origin, a 45 degree ray from the centre reaches the top at t of about 35.4,
    // before the right side at 70.7, and exits at (75, 50).
    double dx = std::cos(radians), dy = std::sin(radians);
    double t = std::numeric_limits<double>::infinity();
    // The cosine of 90 degrees comes out near 6e-17, not 0. For a start on the right edge, that
    // would give a t of 0 for that side and collapse the point onto the start.
    constexpr double EPS = 1e-9;
    if (dx > EPS)
        t = std::min(t, (rect.xMax() - from.x) / dx);
    if (dx < -EPS)
        t = std::min(t, (rect.xMin() - from.x) / dx);
    if (dy > EPS)
        t = std::min(t, (rect.yMax() - from.y) / dy);
    if (dy < -EPS)
        t = std::min(t, (rect.yMin() - from.y) / dy);
    if (!std::isfinite(t) || t < 0.0)
        t = 0.0;
    return {static_cast<float>(from.x + dx * t), static_cast<float>(from.y + dy * t)};
}

}  // namespace

void DrawList::Collect(std::vector<DrawItem>& out) {
    // Clearing keeps the capacity, so a caller that passes the same vector each frame saves
    // allocations.
    out.clear();
    CollectSprites(out);

    // Built before the walk, which looks each graphic up here. If several selectables share a
    // target, the last one found sets the tint.
    std::map<const Graphic*, Color> tints;
    for (Selectable* s : Object::FindObjectsOfType<Selectable>()) {
        if (s->IsActiveAndEnabled() && s->TargetGraphic() != nullptr) {
            tints[s->TargetGraphic()] = s->TintColor();
        }
    }
    std::vector<Placed> placed;
    std::vector<DrawItem> scratch;
    int rootIndex = 0;
    for (Canvas* canvas : Object::FindObjectsOfType<Canvas>()) {
        // Nested canvases are reached through their root; starting from them here too would list
        // their graphics twice.
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas())
            continue;
        // No event camera means an overlay canvas: its coordinates are used as pixels and it is
        // sorted after the camera canvases.
        const Camera* camera = canvas->EventCamera();
        // Depth restarts for each root, so rootIndex has to be compared before it.
        int depth = 0;
        CollectCanvas(canvas->gameObject(), canvas, camera, camera == nullptr, rootIndex++, depth,
                      tints, placed, scratch);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // When the flags differ, a comes first exactly when b is the overlay one.
        if (a.overlay != b.overlay)
            return b.overlay;
        if (a.sortingOrder != b.sortingOrder)
            return a.sortingOrder < b.sortingOrder;
        if (a.rootIndex != b.rootIndex)
            return a.rootIndex < b.rootIndex;
        return a.depth < b.depth;
    });
    for (Placed& p : placed)
        out.push_back(std::move(p.item));
}

std::vector<DrawItem> DrawList::Collect() {
    std::vector<DrawItem> out;
    Collect(out);
    return out;
}

std::string DrawList::ShortLabel(std::string_view name) {
    if (std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    // A dot in first place is kept, otherwise a name such as .icon would become empty.
    if (std::size_t dot = name.rfind('.'); dot != std::string_view::npos && dot > 0) {
        name = name.substr(0, dot);
    }
    // Drop leading words while the rest is too long and another word is left.
    while (Utf8::Length(name) > MAX_LABEL_LENGTH) {
        std::size_t cut = name.find('_');
        // Stops at a trailing underscore too, since cutting there would leave an empty label.
        if (cut == std::string_view::npos || cut + 1 >= name.size())
            break;
        name.remove_prefix(cut + 1);
    }
    if (Utf8::Length(name) <= MAX_LABEL_LENGTH)
        return std::string(name);
    // One character fewer leaves room for the ellipsis within the limit.
    return std::string(Utf8::Prefix(name, MAX_LABEL_LENGTH - 1)) + "\u2026";
}

// Removes the known rich text tags and copies everything else, so <color=red>Hi</color> <x>
// becomes Hi <x>. Tag names are matched case-sensitively.
std::string DrawList::PlainText(std::string_view text) {
    static constexpr std::array<std::string_view, 6> TAGS{"b",     "i",        "size",
                                                          "color", "material", "quad"};
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view inner = text.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner.front() == '/')
                    inner.remove_prefix(1);
                // Cuts off a value or attributes, so color=red is looked up as color.
                std::string_view tag = inner.substr(0, inner.find_first_of("= "));
                if (std::find(TAGS.begin(), TAGS.end(), tag) != TAGS.end()) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unmatched bracket is copied as text and the scan moves on by one character, so a real
        // tag right behind it is still found.
        out.push_back(text[i++]);
    }
    return out;
}

// Returns the centre followed by the outline in sweep order, or nothing for an empty fill or
// rectangle. Angles are counter-clockwise degrees; clockwise fills run the same steps with a
// negative direction.
std::vector<Vector2> DrawList::RadialFan(Rect rect, Image::FillMethod method, int origin,
                                         bool clockwise, float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return {};
    // Wraps any origin into 0 to 3. The remainder of a negative number is negative in C++, hence
    // the second step: -1 becomes 3.
    origin = ((origin % 4) + 4) % 4;
    double direction = clockwise ? -1.0 : 1.0;
    Vector2 centre;
    double start = 0.0;  // degrees, counter-clockwise from +x
    double span = 0.0;   // degrees the full fill sweeps
    switch (method) {
        case Image::FillMethod::Radial90: {
            // Origins: bottom-left, top-left, top-right, bottom-right corner; the sweep is
            // centred on the direction into the rectangle.
            static constexpr double INWARD[4] = {45.0, -45.0, -135.0, 135.0};
            const Vector2 corners[4] = {
                rect.min(), {rect.xMin(), rect.yMax()}, rect.max(), {rect.xMax(), rect.yMin()}};
            centre = corners[origin];
            span = 90.0;
            // Steps back half the span from the inward direction. Bottom-left clockwise starts at
            // 45 + 45 = 90 degrees and ends at 0 when full.
            start = INWARD[origin] - direction * span * 0.5;
            break;
        }
        case Image::FillMethod::Radial180: {
            // Origins: bottom, left, top, right edge.
            static constexpr double INWARD[4] = {90.0, 0.0, -90.0, 180.0};
            Vector2 c = rect.center();
            const Vector2 edges[4] = {
                {c.x, rect.yMin()}, {rect.xMin(), c.y}, {c.x, rect.yMax()}, {rect.xMax(), c.y}};
            centre = edges[origin];
            span = 180.0;
            start = INWARD[origin] - direction * span * 0.5;
            break;
        }
        default: {
            // Radial360 origins: bottom, right, top, left; the sweep starts pointing there.
            static constexpr double START[4] = {-90.0, 0.0, 90.0, 180.0};
            centre = rect.center();
            span = 360.0;
            start = START[origin];
            break;
        }
    }
    double sweep = span * amount;

    // Between two rectangle corners the boundary is one straight edge, so the outline needs
    // only the sweep's ends and the corners it passes.
    std::vector<double> steps{0.0};
    const Vector2 corners[4] = {
        rect.min(), {rect.xMin(), rect.yMax()}, rect.max(), {rect.xMax(), rect.yMin()}};
    for (const Vector2& corner : corners) {
        Vector2 d = corner - centre;
        // For Radial90 one corner is the centre itself and has no direction.
        if (d.SqrMagnitude() < 1e-6f)
            continue;
        double angle = std::atan2(d.y, d.x) * 180.0 / std::numbers::pi;
        // Degrees from the start, measured along the sweep. The difference lies within 450 either
        // way, so adding 720 makes it positive before fmod, which would otherwise keep a negative
        // sign.
        double along = std::fmod((angle - start) * direction + 720.0, 360.0);
        // Corners at either end are left out because the ends are added anyway. For a 100 by 100
        // square filled half, clockwise from the bottom, the corners lie at 45, 135, 225 and 315;
        // with a sweep of 180 the steps become 0, 45, 135, 180 and the outline (50, 0), (0, 0),
        // (0, 100), (50, 100).
        if (along > 1e-6 && along < sweep - 1e-6)
            steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    // Larger than every corner kept, so the list stays sorted. A full Radial360 ends where it
    // began, which closes the outline.
    steps.push_back(sweep);

    std::vector<Vector2> fan{centre};
    for (double along : steps) {
        double radians = (start + direction * along) * std::numbers::pi / 180.0;
        fan.push_back(Exit(rect, centre, radians));
    }
    return fan;
}

}  // namespace Engine
