#include "engine/Object.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/TypeName.h"

namespace Engine {
namespace {

struct HandleSlot {
    std::uint32_t generation = 1;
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

void NextGeneration(HandleSlot& slot) {
    ++slot.generation;
    if (slot.generation == 0)
        slot.generation = 1;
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

std::uint32_t HandleGeneration(std::uint32_t index) {
    auto& slots = Table().slots;
    return index < slots.size() ? slots[index].generation : 0;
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
    NextGeneration(slot);
    slot.nextFree = t.freeHead;
    t.freeHead = _handleIndex;
}

void Object::BumpGeneration() {
    NextGeneration(Table().slots[_handleIndex]);
}

std::uint32_t Object::Generation() const {
    return Table().slots[_handleIndex].generation;
}

}  // namespace Engine
