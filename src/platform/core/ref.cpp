/*
 * Keeps the slot table behind Ref: a new Tracked takes a freed slot or appends one, and its
 * destructor raises the slot's generation, so that older Refs stay empty when the slot is reused.
 */
#include "platform/core/ref.h"

namespace gb {

namespace detail {
std::vector<Slot>& slots() {
    static std::vector<Slot> table(1);  // slot 0 is never handed out
    return table;
}

static std::vector<uint32_t>& free_slots() {
    static std::vector<uint32_t> list;
    return list;
}
}  // namespace detail

Tracked::Tracked() {
    auto& table = detail::slots();
    auto& free = detail::free_slots();
    if (free.empty()) {
        m_slot = static_cast<uint32_t>(table.size());
        table.push_back({});
    } else {
        m_slot = free.back();
        free.pop_back();
    }
    // Generation stays as found: a Ref holding 1 misses a successor at 2.
    table[m_slot].target = this;
}

Tracked::~Tracked() {
    auto& slot = detail::slots()[m_slot];
    slot.target = nullptr;
    if (++slot.generation == 0) slot.generation = 1;  // 0 marks an empty Ref
    detail::free_slots().push_back(m_slot);
}

}  // namespace gb
