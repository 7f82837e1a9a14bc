#include "platform/sound/CanberraContext.h"

namespace velmora {
namespace {

struct DestroyProplist {
    void operator()(ca_proplist* list) const { ca_proplist_destroy(list); }
};
using Proplist = std::unique_ptr<ca_proplist, DestroyProplist>;

Proplist MakeProplist(CanberraContext::Properties properties) {
    ca_proplist* raw = nullptr;
    if (ca_proplist_create(&raw) != CA_SUCCESS) {
        return nullptr;
    }
    Proplist list(raw);
    for (const auto& [key, value] : properties) {
        ca_proplist_sets(list.get(), key, value);
    }
    return list;
}

}  // namespace

CanberraContext::CanberraContext(Properties contextProperties) {
    ca_context* raw = nullptr;
    if (ca_context_create(&raw) != CA_SUCCESS) {
        return;
    }
    m_context.reset(raw);
    if (const Proplist list = MakeProplist(contextProperties)) {
        ca_context_change_props_full(m_context.get(), list.get());
    }
}

int CanberraContext::Play(std::uint32_t id, Properties properties,
                          ca_finish_callback_t onFinished, void* userData) {
    if (!m_context) {
        return CA_ERROR_STATE;
    }
    const Proplist list = MakeProplist(properties);
    if (!list) {
        return CA_ERROR_OOM;
    }
    return ca_context_play_full(m_context.get(), id, list.get(), onFinished, userData);
}

void CanberraContext::Cancel(std::uint32_t id) {
    if (m_context) {
        ca_context_cancel(m_context.get(), id);
    }
}

}  // namespace velmora
