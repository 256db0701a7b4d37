#include "engine/Object.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/TypeName.h"

namespace Engine {
namespace {

struct HandleSlot {
    std::uint32_t generation = 1;  // changes at death and at re-use
    std::uint32_t life = 1;        // changes at death only
    std::uint32_t nextFree = 0;
};

// Never freed: objects with static storage may die after any other static.
struct HandleTable {
    std::vector<HandleSlot> slots = std::vector<HandleSlot>(1);  // slot 0 is the null handle
    std::uint32_t freeHead = 0;
};

HandleTable& Table() {
    static HandleTable* table = new HandleTable;
    return *table;
}

// 31 bits, never 0: the top bit marks wired stamps.
void Advance(std::uint32_t& counter) {
    counter = (counter + 1) & ~Detail::WIRED_STAMP;
    if (counter == 0)
        counter = 1;
}

}  // namespace

namespace Detail {
void DeadHandleDereferenced(const std::type_info& type) {
    // Loud on purpose: reading through a dead handle would touch a destroyed or re-used object.
    std::fprintf(stderr, "Engine::Ref<%s> dereferenced while its target is gone\n",
                 TypeName(type).c_str());
    std::fflush(stderr);
    std::abort();
}

std::uint32_t HandleStamp(std::uint32_t index, std::uint32_t stamp) {
    auto& slots = Table().slots;
    if (index >= slots.size())
        return 0;
    const HandleSlot& slot = slots[index];
    return (stamp & WIRED_STAMP) != 0 ? (slot.life | WIRED_STAMP) : slot.generation;
}
}  // namespace Detail

Object::Object() {
    auto& t = Table();
    if (t.freeHead != 0) {
        _handleIndex = t.freeHead;
        t.freeHead = t.slots[_handleIndex].nextFree;
        t.slots[_handleIndex].nextFree = 0;
    } else {
        _handleIndex = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
}

Object::~Object() {
    auto& t = Table();
    HandleSlot& slot = t.slots[_handleIndex];
    Advance(slot.generation);
    Advance(slot.life);
    slot.nextFree = t.freeHead;
    t.freeHead = _handleIndex;
}

void Object::BumpGeneration() {
    Advance(Table().slots[_handleIndex].generation);
}

std::uint32_t Object::Generation() const {
    return Table().slots[_handleIndex].generation;
}

std::uint32_t Object::LifeStamp() const {
    return Table().slots[_handleIndex].life | Detail::WIRED_STAMP;
}

}  // namespace Engine
