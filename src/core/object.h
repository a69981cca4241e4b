#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

#include "core/namespaces.h"

namespace YarroSDK {

class Object;
template <class T>
class Ref;
template <class T, class... Args>
Ref<T> Make(Args&&... args);

namespace Detail {

/// The counts of one object. They lie beside it, so that they outlast it and can be reached without its type.
struct Lifetime {
    Object* object = nullptr;  ///< Null once the object is freed, or if its constructor threw.
    std::uint32_t refs = 0;
    std::uint32_t weaks = 0;
    bool removed = false;
    bool awaitsFreeing = false;
};

void LastRefGone(Lifetime* lifetime) noexcept;
void LastWeakGone(Lifetime* lifetime) noexcept;
#ifdef TAVRO_CHECK_THREADS
/// Stops the program, naming the fault, when a count is touched off the thread that made the first object.
/// The counts are plain integers: another thread's touch would be a race that corrupts one now and then.
void OnOwningThread() noexcept;
#endif
[[noreturn]] void ThrowEmpty();

/// Allows one `Object` to be constructed while it exists.
class Making {
public:
    Making() noexcept;
    ~Making();

private:
    int allowedBefore_;
};

template <class T, bool Strong>
class Pointer;

}  // namespace Detail

/// The base of whatever is pointed at or owns a callback. Created by `Make`, held by `Ref`, watched by
/// `Weak`.
///
/// Nothing is freed in mid-frame: an object whose last `Ref` has gone waits for `EndFrame`, so a plain
/// pointer or reference is good until then. Destructors call no game code. Main thread only.
class Object {
public:
    /// Throws std::logic_error unless `Make` is creating the object.
    Object();
    virtual ~Object();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Objects of one size share blocks that are kept when they are freed, so that a screen built, dropped
    /// and built again neither searches the allocator nor touches memory beyond the objects themselves. The
    /// blocks are kept for the process's life: it holds until it ends what the most objects alive at once
    /// took. The sanitized builds take every object from the allocator instead, which watches each.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(memory, size, alignment);
    }

    /// Ends the object's part in the game, not its memory: its `Handler`s fall silent at once and its fields
    /// stay usable. An override calls its base. Calling it again does nothing here.
    virtual void Remove();
    bool removed() const { return lifetime_->removed; }

    /// Runs `Retired` of the objects removed since the last call, then frees those that have no `Ref`.
    static void EndFrame();
    /// How many objects exist. None may be left after shutdown.
    static std::size_t liveCount();

    /// The shared blocks of objects and of their counts, which the allocator sees only as the chunks they are
    /// cut from. The sanitized builds take no object's block from them, only the counts.
    struct Memory {
        std::size_t blocksTaken = 0;  ///< Ever handed to an object; counts are not among them.
        /// In the blocks of the objects that exist, and in the counts that are still named.
        std::size_t bytesInUse = 0;
        std::size_t bytesInChunks = 0;
    };
    static Memory memory();

protected:
    /// Called by `Make` right after the constructor, when virtual calls reach the derived class.
    virtual void Created() {}
    /// Called at the end of the frame in which the object was removed: the place to drop stored `Callback`s,
    /// which would otherwise keep their owners alive. Calls no game code.
    virtual void Retired() {}

private:
    template <class T, bool Strong>
    friend class Detail::Pointer;
    template <class T, class... Args>
    friend Ref<T> Make(Args&&... args);

    Detail::Lifetime* lifetime_;
};

namespace Detail {

/// What `Ref` and `Weak` share. `T` may be an interface that an `Object` implements, and need only be
/// complete where a plain pointer is taken in.
template <class T, bool Strong>
class Pointer {
public:
    Pointer() = default;
    Pointer(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Pointer(U* object) : Pointer(object, LifetimeOf(object)) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Pointer(U& object) : Pointer(&object) {}

    template <class U, bool OtherStrong>
    requires std::is_convertible_v<U*, T*> Pointer(const Pointer<U, OtherStrong>& other)
        : Pointer(other.get(), other.lifetime_) {}

    Pointer(const Pointer& other) : Pointer(other.object_, other.lifetime_) {}
    Pointer(Pointer&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)),
          lifetime_(std::exchange(other.lifetime_, nullptr)) {}

    Pointer& operator=(Pointer other) noexcept {
        std::swap(object_, other.object_);
        std::swap(lifetime_, other.lifetime_);
        return *this;
    }

    ~Pointer() {
        if (lifetime_ && --count() == 0) {
            Strong ? LastRefGone(lifetime_) : LastWeakGone(lifetime_);
        }
    }

    /// Null when empty.
    T* get() const { return lifetime_ && lifetime_->object ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    /// Whether the object is there and has not been removed.
    bool inPlay() const { return get() && !lifetime_->removed; }
    /// Whether exactly one `Ref` holds the object, so that a pool may hand it to someone else.
    bool unique() const { return get() && lifetime_->refs == 1; }

    /// Throws std::logic_error when empty.
    T* operator->() const {
        if (!get()) {
            ThrowEmpty();
        }
        return object_;
    }
    T& operator*() const { return *operator->(); }

    template <class U, bool OtherStrong>
    bool operator==(const Pointer<U, OtherStrong>& other) const {
        return get() == other.get();
    }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U, bool OtherStrong>
    friend class Pointer;

    Pointer(T* object, Lifetime* lifetime) : object_(object), lifetime_(object ? lifetime : nullptr) {
        if (lifetime_) {
            ++count();
        }
    }

    template <class U>
    static Lifetime* LifetimeOf(U* object) {
        if (!object) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<Object, U>) {
            return static_cast<const Object*>(object)->lifetime_;
        } else {
            return dynamic_cast<const Object&>(*object).lifetime_;
        }
    }

    std::uint32_t& count() const {
#ifdef TAVRO_CHECK_THREADS
        OnOwningThread();
#endif
        return Strong ? lifetime_->refs : lifetime_->weaks;
    }

    T* object_ = nullptr;
    Lifetime* lifetime_ = nullptr;
};

}  // namespace Detail

/// Keeps an object alive. Made from a pointer, a reference, another `Ref` or a `Weak`.
template <class T>
class Ref : public Detail::Pointer<T, true> {
public:
    using Detail::Pointer<T, true>::Pointer;
};

/// Points up or sideways, and reads as empty once the object is freed.
template <class T>
class Weak : public Detail::Pointer<T, false> {
public:
    using Detail::Pointer<T, false>::Pointer;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Weak(T*) -> Weak<T>;

template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    const Detail::Making making;
    Ref<T> made = new T(std::forward<Args>(args)...);
    Object& object = *made;
    // An object is born with one count, so that a Ref that comes and goes in its constructor is not the last.
    --object.lifetime_->refs;
    object.Created();
    return made;
}

/// The object as a `T`, or empty if it is none.
template <class T, class U, bool Strong>
Ref<T> RefCast(const Detail::Pointer<U, Strong>& pointer) {
    return dynamic_cast<T*>(pointer.get());
}

}  // namespace YarroSDK
