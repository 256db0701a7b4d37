/*
 * Keeps the screen classes in one process-wide list, in the order they were added. Both lookups
 * scan it from the front, and a type already listed is not added again.
 */
#include "core/ui/UIScreenRegistry.h"

namespace Quillmoor::UI {

namespace {
// Built on the first call, so a registration made during static start-up already finds the list in
// place.
std::vector<UIScreenRegistry::Entry>& Storage() {
    static std::vector<UIScreenRegistry::Entry> entries;
    return entries;
}
}  // namespace

const std::vector<UIScreenRegistry::Entry>& UIScreenRegistry::Entries() {
    return Storage();
}

const UIScreenRegistry::Entry* UIScreenRegistry::Find(std::type_index type) {
    for (const auto& e : Storage())
        if (e.type == type)
            return &e;
    return nullptr;
}

// Names are not checked for duplicates: of two classes with the same short name, the one
// registered first is found.
const UIScreenRegistry::Entry* UIScreenRegistry::Find(std::string_view name) {
    for (const auto& e : Storage())
        if (e.name == name)
            return &e;
    return nullptr;
}

void UIScreenRegistry::ResetForTesting() {
    Storage().clear();
}

// Adding may move the entries in memory, so a pointer from Find holds only until the next Add or
// reset.
void UIScreenRegistry::Add(Entry entry) {
    if (Find(entry.type) != nullptr)
        return;
    Storage().push_back(std::move(entry));
}

}  // namespace Quillmoor::UI
