#pragma once
#include <canberra.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

namespace velmora {

// Owns one libcanberra context. The library is loaded with the first context. Destroying it disconnects from the sound server;
// callbacks of sounds still playing may run during the destruction, so whatever
// they use must outlive this object.
class CanberraContext {
public:
    // Property name and value pairs, e.g. {CA_PROP_EVENT_ID, "bell"}.
    using Property = std::pair<const char*, const char*>;
    using Properties = std::initializer_list<Property>;

    explicit CanberraContext(Properties contextProperties);

    // False when the library is missing or could not even create a context.
    explicit operator bool() const { return m_context != nullptr; }

    // libcanberra's error code (CA_SUCCESS, CA_ERROR_*).
    int Play(std::uint32_t id, Properties properties, ca_finish_callback_t onFinished,
             void* userData);
    int Play(std::uint32_t id, std::span<const Property> properties, ca_finish_callback_t onFinished,
             void* userData);
    void Cancel(std::uint32_t id);

private:
    struct Destroy {
        void operator()(ca_context* context) const;
    };
    std::unique_ptr<ca_context, Destroy> m_context;
};

}  // namespace velmora
