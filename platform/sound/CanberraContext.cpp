/*
 * Plays event sounds through libcanberra, which is looked up at run time so that the program also
 * starts where it is not installed. The first context loads the library and fills a table of
 * function pointers that all later calls share. A context that could not be made stays null, and
 * playing or cancelling on it is harmless. Properties are copied into a temporary property list
 * for each call that needs them.
 */
#include "platform/sound/CanberraContext.h"

#include <dlfcn.h>

#include <type_traits>

namespace velmora {
namespace {

// libcanberra and the decoders and sound server clients it brings are loaded when
// the first context is made (the first chime), not at the program's start. They stay
// loaded: the library's threads of a destroyed context may still be ending.
struct Canberra {
    // decltype takes only the function's type from the header, so nothing here has to be linked
    // against the library.
    decltype(&ca_context_create) contextCreate = nullptr;
    decltype(&ca_context_destroy) contextDestroy = nullptr;
    decltype(&ca_context_change_props_full) contextChangeProps = nullptr;
    decltype(&ca_context_play_full) contextPlay = nullptr;
    decltype(&ca_context_cancel) contextCancel = nullptr;
    decltype(&ca_proplist_create) proplistCreate = nullptr;
    decltype(&ca_proplist_sets) proplistSets = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy = nullptr;

    // Null when the library or one of its functions is missing.
    static const Canberra* Get() {
        // Runs once, even with several threads calling, and its result is final: a library missing
        // at the first call is not looked for again.
        static const Canberra* const loaded = []() -> const Canberra* {
            // RTLD_NOW resolves the library's symbols here, so an unusable library fails at this
            // point and not in the middle of a sound. RTLD_LOCAL keeps its symbols from serving
            // libraries loaded later.
            void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
            if (library == nullptr) {
                return nullptr;
            }
            static Canberra functions;
            const auto find = [library](auto& function, const char* name) {
                // The parameter is a reference to a member, so the reference is stripped to get
                // the pointer type that dlsym's result is cast to.
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
                return function != nullptr;
            };
            const bool complete = find(functions.contextCreate, "ca_context_create") &&
                                  find(functions.contextDestroy, "ca_context_destroy") &&
                                  find(functions.contextChangeProps, "ca_context_change_props_full") &&
                                  find(functions.contextPlay, "ca_context_play_full") &&
                                  find(functions.contextCancel, "ca_context_cancel") &&
                                  find(functions.proplistCreate, "ca_proplist_create") &&
                                  find(functions.proplistSets, "ca_proplist_sets") &&
                                  find(functions.proplistDestroy, "ca_proplist_destroy");
            // One missing function rejects the whole table, so callers need to check only the
            // table and not each pointer.
            return complete ? &functions : nullptr;
        }();
        return loaded;
    }
};

struct DestroyProplist {
    // Get() cannot be null here: a list exists only if the table created it, and unique_ptr does
    // not call its deleter for null.
    void operator()(ca_proplist* list) const { Canberra::Get()->proplistDestroy(list); }
};
using Proplist = std::unique_ptr<ca_proplist, DestroyProplist>;

Proplist MakeProplist(const Canberra& canberra, std::span<const CanberraContext::Property> properties) {
    ca_proplist* raw = nullptr;
    if (canberra.proplistCreate(&raw) != CA_SUCCESS) {
        return nullptr;
    }
    // Owned from here on, so every way out of the function frees the list.
    Proplist list(raw);
    for (const auto& [key, value] : properties) {
        canberra.proplistSets(list.get(), key, value);
    }
    return list;
}

}  // namespace

void CanberraContext::Destroy::operator()(ca_context* context) const {
    // The same holds for a context: a non-null one proves that the library is loaded.
    Canberra::Get()->contextDestroy(context);
}

CanberraContext::CanberraContext(Properties contextProperties) {
    const Canberra* canberra = Canberra::Get();
    ca_context* raw = nullptr;
    if (canberra == nullptr || canberra->contextCreate(&raw) != CA_SUCCESS) {
        // m_context stays null, which operator bool, Play() and Cancel() test.
        return;
    }
    m_context.reset(raw);
    // Without a list the context is still kept, and sounds play without these common properties.
    if (const Proplist list = MakeProplist(*canberra, {contextProperties.begin(), contextProperties.size()})) {
        canberra->contextChangeProps(m_context.get(), list.get());
    }
}

int CanberraContext::Play(std::uint32_t id, Properties properties,
                          ca_finish_callback_t onFinished, void* userData) {
    // The span only views the initializer list's array, which lives until this call returns.
    return Play(id, std::span<const Property>(properties.begin(), properties.size()), onFinished, userData);
}

int CanberraContext::Play(std::uint32_t id, std::span<const Property> properties,
                          ca_finish_callback_t onFinished, void* userData) {
    if (!m_context) {
        // On this return and the next one the library was never asked to play, so onFinished will
        // not run and userData remains the caller's to clean up.
        return CA_ERROR_STATE;
    }
    const Canberra& canberra = *Canberra::Get();
    const Proplist list = MakeProplist(canberra, properties);
    if (!list) {
        // Reported for any failure to create the list, whatever code the library gave.
        return CA_ERROR_OOM;
    }
    return canberra.contextPlay(m_context.get(), id, list.get(), onFinished, userData);
}

void CanberraContext::Cancel(std::uint32_t id) {
    if (m_context) {
        Canberra::Get()->contextCancel(m_context.get(), id);
    }
}

}  // namespace velmora
