#include "core/object.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRO_ADDRESS_SANITIZER
#endif
#if __has_feature(thread_sanitizer)
#define TAVRO_THREAD_SANITIZER
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TAVRO_ADDRESS_SANITIZER) || defined(__SANITIZE_THREAD__) || \
    defined(TAVRO_THREAD_SANITIZER)
// The sanitizers watch each object's memory, from the allocator that they replace: it guards its blocks,
// holds a freed one back before handing it out again and finds the objects that nothing points at. Objects
// are then taken from it one by one.
#define TAVRO_OBJECTS_FROM_ALLOCATOR
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(TAVRO_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#define TAVRO_POISON(slot) ASAN_POISON_MEMORY_REGION(slot, sizeof *(slot))
#define TAVRO_UNPOISON(slot) ASAN_UNPOISON_MEMORY_REGION(slot, sizeof *(slot))
#else
#define TAVRO_POISON(slot) static_cast<void>(slot)
#define TAVRO_UNPOISON(slot) static_cast<void>(slot)
#endif

namespace YarroSDK {
namespace {

/// Every use of an object reads its counts, so those of objects made together lie together, and a screen that
/// is built and dropped again and again reuses them without the allocator.
class LifetimeStore {
public:
    Detail::Lifetime* New(Object* object) {
        if (!free_) {
            Grow();
        }
        Slot* slot = free_;
        TAVRO_UNPOISON(slot);
        free_ = slot->next;
        bytesInUse_ += sizeof(Slot);
        return new (&slot->lifetime) Detail::Lifetime{.object = object, .refs = 1};
    }

    void Delete(Detail::Lifetime* lifetime) {
        Slot* slot = reinterpret_cast<Slot*>(lifetime);
        slot->next = free_;
        free_ = slot;
        bytesInUse_ -= sizeof(Slot);
        // Counts that are read after they were let go are then caught as they would be without the store.
        TAVRO_POISON(slot);
    }

    /// In the counts of the objects that exist and of freed ones that a `Ref` or `Weak` still names.
    std::size_t bytesInUse() const { return bytesInUse_; }
    std::size_t bytesInBlocks() const { return blocks_.size() * kSlotsInBlock * sizeof(Slot); }

private:
    static constexpr std::size_t kSlotsInBlock = 1024;

    union Slot {
        Slot() : next(nullptr) {}

        Detail::Lifetime lifetime;
        Slot* next;
    };

    void Grow() {
        blocks_.push_back(std::make_unique<Slot[]>(kSlotsInBlock));
        Slot* block = blocks_.back().get();
        // In address order, so that objects made one after another get neighbouring counts.
        for (std::size_t index = kSlotsInBlock; index-- > 0;) {
            block[index].next = free_;
            free_ = &block[index];
            TAVRO_POISON(free_);
        }
    }

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    Slot* free_ = nullptr;
    std::size_t bytesInUse_ = 0;
};

/// The memory of objects, by size in steps of 16 bytes. A freed object's block waits for the next object of
/// its size and is never given back: the objects of a long list, dropped whole, are the next list's. Larger
/// objects come from the allocator.
class ObjectHeap {
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 1024;

    void* Take(std::size_t size) {
        if (size > kLargest || size == 0) {
            return ::operator new(size);
        }
        const std::size_t kind = KindOf(size);
        if (!free_[kind]) {
            Grow(kind);
        }
        Block* block = free_[kind];
        free_[kind] = block->next;
        ++memory_.blocksTaken;
        memory_.bytesInUse += SizeOf(kind);
        return block;
    }

    void Give(void* memory, std::size_t size) noexcept {
        if (!memory) {
            return;
        }
        if (size > kLargest || size == 0) {
            ::operator delete(memory, size);
            return;
        }
        const std::size_t kind = KindOf(size);
        Block* block = static_cast<Block*>(memory);
        block->next = free_[kind];
        free_[kind] = block;
        memory_.bytesInUse -= SizeOf(kind);
    }

    const Object::Memory& memory() const { return memory_; }

private:
    static constexpr std::size_t kKinds = kLargest / kStep;
    static constexpr std::size_t kBytesInChunk = 64 * 1024;

    struct Block {
        Block* next;
    };

    static std::size_t KindOf(std::size_t size) { return (size - 1) / kStep; }
    static std::size_t SizeOf(std::size_t kind) { return (kind + 1) * kStep; }

    void Grow(std::size_t kind) {
        const std::size_t size = SizeOf(kind);
        const std::size_t count = kBytesInChunk / size;
        chunks_.push_back(std::make_unique<std::byte[]>(count * size));
        memory_.bytesInChunks += count * size;
        std::byte* chunk = chunks_.back().get();
        // In address order, so that objects made one after another lie one after another.
        for (std::size_t index = count; index-- > 0;) {
            Block* block = reinterpret_cast<Block*>(chunk + index * size);
            block->next = free_[kind];
            free_[kind] = block;
        }
    }

    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    Block* free_[kKinds] = {};
    Object::Memory memory_;
};

struct Registry {
    ObjectHeap heap;
    LifetimeStore lifetimes;
    std::vector<Detail::Lifetime*> unreferenced;
    std::vector<Ref<Object>> retiring;
    std::size_t liveCount = 0;
    int allowedToConstruct = 0;
};

// Never destroyed: a static Ref may be let go after every other static.
Registry& registry() {
    static Registry& instance = *new Registry;
    return instance;
}

void FreeIfForgotten(Detail::Lifetime* lifetime) {
    if (!lifetime->object && lifetime->refs == 0 && lifetime->weaks == 0) {
        registry().lifetimes.Delete(lifetime);
    }
}

}  // namespace

namespace Detail {

void LastRefGone(Lifetime* lifetime) noexcept {
    if (!lifetime->object) {
        FreeIfForgotten(lifetime);
    } else if (!lifetime->awaitsFreeing) {
        lifetime->awaitsFreeing = true;
        registry().unreferenced.push_back(lifetime);
    }
}

void LastWeakGone(Lifetime* lifetime) noexcept {
    FreeIfForgotten(lifetime);
}

#ifdef TAVRO_CHECK_THREADS
void OnOwningThread() noexcept {
    static const std::thread::id owner = std::this_thread::get_id();
    if (std::this_thread::get_id() != owner) {
        std::fputs("A reference count was touched off the main thread, which alone may hold objects\n",
                   stderr);
        std::abort();
    }
}
#endif

void ThrowEmpty() {
    throw std::logic_error("An empty reference was used");
}

Making::Making() noexcept : allowedBefore_(registry().allowedToConstruct++) {}

Making::~Making() {
    registry().allowedToConstruct = allowedBefore_;
}

}  // namespace Detail

void* Object::operator new(std::size_t size) {
#ifdef TAVRO_CHECK_THREADS
    Detail::OnOwningThread();
#endif
#ifdef TAVRO_OBJECTS_FROM_ALLOCATOR
    return ::operator new(size);
#else
    return registry().heap.Take(size);
#endif
}

void Object::operator delete(void* memory, std::size_t size) noexcept {
#ifdef TAVRO_CHECK_THREADS
    Detail::OnOwningThread();
#endif
#ifdef TAVRO_OBJECTS_FROM_ALLOCATOR
    ::operator delete(memory, size);
#else
    registry().heap.Give(memory, size);
#endif
}

Object::Memory Object::memory() {
    const Registry& objects = registry();
    Memory memory = objects.heap.memory();
    memory.bytesInUse += objects.lifetimes.bytesInUse();
    memory.bytesInChunks += objects.lifetimes.bytesInBlocks();
    return memory;
}

Object::Object() {
#ifdef TAVRO_CHECK_THREADS
    Detail::OnOwningThread();
#endif
    if (registry().allowedToConstruct == 0) {
        throw std::logic_error("An Object must be created by Make");
    }
    --registry().allowedToConstruct;
    lifetime_ = registry().lifetimes.New(this);
    ++registry().liveCount;
}

Object::~Object() {
    --registry().liveCount;
    lifetime_->object = nullptr;
    const bool constructorThrew = !lifetime_->awaitsFreeing;
    if (constructorThrew) {
        --lifetime_->refs;
    }
    FreeIfForgotten(lifetime_);
}

void Object::Remove() {
#ifdef TAVRO_CHECK_THREADS
    Detail::OnOwningThread();
#endif
    if (!lifetime_->removed) {
        lifetime_->removed = true;
        registry().retiring.emplace_back(this);
    }
}

void Object::EndFrame() {
    Registry& objects = registry();
    while (!objects.retiring.empty() || !objects.unreferenced.empty()) {
        if (!objects.retiring.empty()) {
            const Ref<Object> object = std::move(objects.retiring.back());
            objects.retiring.pop_back();
            if (object) {
                object->Retired();
            }
            continue;
        }
        Detail::Lifetime* lifetime = objects.unreferenced.back();
        objects.unreferenced.pop_back();
        if (lifetime->refs == 0) {
            delete lifetime->object;
        } else {
            lifetime->awaitsFreeing = false;
        }
    }
}

std::size_t Object::liveCount() {
    return registry().liveCount;
}

}  // namespace YarroSDK
