// Reference counting for engine objects (nodes, actions, textures) and the autorelease pool that
// the director drains once per frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

/// Base of every reference-counted engine object. A new object starts with one reference owned
/// by its creator; `autorelease()` hands that reference to the pool, which drops it at the end of
/// the frame. Containers (a parent node, an action manager) retain what they hold.
class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    /// Adds one reference.
    void retain();
    /// Drops one reference; the object is deleted when none is left.
    void release();
    /// Queues one release for the end of the current frame; returns this for chaining.
    Ref* autorelease();
    /// The current number of references (1 right after construction).
    uint32_t getReferenceCount() const { return m_referenceCount; }

private:
    uint32_t m_referenceCount = 1;
};

/// The pool of pending releases. The director calls `clear()` after each frame.
class AutoreleasePool {
public:
    /// The one pool of the main thread.
    static AutoreleasePool& instance();
    /// Queues one release of the object.
    void addObject(Ref* object);
    /// Releases every queued object once; objects queued while clearing wait for the next clear.
    void clear();
    /// True when the object has a pending release (used by tests).
    bool contains(const Ref* object) const;
    /// Number of pending releases.
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Ref*> m_objects;
};

/// Creates an autoreleased object after a successful `init` call, or nullptr when it fails.
/// Usage: `auto* s = create<Sprite>(&Sprite::initWithFile, "a.png");`
template <typename T, typename... Args, typename... Params>
T* create(bool (T::*init)(Params...), Args&&... args) {
    T* object = new T();
    if ((object->*init)(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace eng

/// Releases the object (if any) and clears the pointer.
#define ENG_SAFE_RELEASE_NULL(p)                                                                         \
    do {                                                                                                 \
        if (p) {                                                                                         \
            (p)->release();                                                                              \
            (p) = nullptr;                                                                               \
        }                                                                                                \
    } while (0)
