#pragma once

#include "engine/core/BigDouble.h"
#include "engine/core/Cell.h"
#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace fh {

class TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// A class with a table of its own: `static void Describe(Type<T>&)`.
template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };

/// What kind of value a codec stands for.
enum class ValueKind {
    Bool,
    Int,
    Int64,
    UInt64,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,
    Color,
    Big,
    Date,
    Call,
    Enum,
    Reference,
    Record,
    List,
    Map,
    Nullable,
    Cell,
    Opaque
};

/// Lets untyped code (reading, writing, cloning, the developer panel) handle values of one C++ type.
/// `kind` says which of the subclasses below it is, if any.
class Codec {
public:
    Codec(ValueKind kind, const std::type_info& type) : kind(kind), type(type) {}
    virtual ~Codec() = default;

    /// A new default value; empty for a type that has none.
    virtual std::shared_ptr<void> Make() const = 0;
    /// Plain assignment; does nothing for a type that has none.
    virtual void Assign(void* to, const void* from) const = 0;

    const ValueKind kind;
    const std::type_info& type;
};

/// The codec of `T`. Types it does not know are `Opaque`: they can be assigned, but not read or written.
template <class T>
const Codec& CodecOf();

class EnumCodec : public Codec {
public:
    using Codec::Codec;
    virtual const EnumTable& Table() const = 0;
    virtual int Get(const void* value) const = 0;
    virtual void Set(void* value, int number) const = 0;
};

/// Of a `Ref<T>`.
class ReferenceCodec : public Codec {
public:
    using Codec::Codec;
    virtual const std::type_info& TargetType() const = 0;
    virtual Object* Get(const void* reference) const = 0;
    /// False, and nothing stored, when `target` is not of the target type.
    virtual bool Set(void* reference, Object* target) const = 0;
};

class RecordCodec : public Codec {
public:
    using Codec::Codec;
    virtual const TypeInfo& Table() const = 0;
};

/// Of a `std::vector`.
class ListCodec : public Codec {
public:
    using Codec::Codec;
    virtual const Codec& Element() const = 0;
    virtual std::size_t Size(const void* list) const = 0;
    /// Replaces the content with `size` default elements.
    virtual void Refill(void* list, std::size_t size) const = 0;
    virtual void* At(const void* list, std::size_t index) const = 0;
};

/// Of an `OrderedMap`.
class MapCodec : public Codec {
public:
    using Codec::Codec;
    virtual const Codec& Key() const = 0;
    virtual const Codec& Element() const = 0;
    virtual void Clear(void* map) const = 0;
    /// Puts a default value under `key`, in the place of any that is there, and returns it.
    virtual void* Renew(void* map, const void* key) const = 0;
    /// Renews entry after entry of one pass over `map`, as `Renew` does. Once the map is large it finds the keys that
    /// are there through an index, so that reading or copying a map of many keys costs about their number, not its
    /// square. Nothing else may change the map while it is in use.
    virtual std::function<void*(const void* key)> Renewer(void* map) const = 0;
    virtual void ForEach(const void* map, const std::function<void(const void*, const void*)>& visit) const = 0;
};

/// Of something that holds one value or none: a `std::shared_ptr`, a `std::optional` or a `Cell`.
class HolderCodec : public Codec {
public:
    using Codec::Codec;
    virtual const Codec& Element() const = 0;
    /// Null when it holds nothing.
    virtual const void* Get(const void* holder) const = 0;
    virtual void Clear(void* holder) const = 0;
    /// Lets `change` alter the value, which is made first when there is none.
    virtual void Update(void* holder, const std::function<void(void*)>& change) const = 0;
};

/// A call of a described method, bound in a template: "Class.Method" or "Path:Class.Method(argument)".
struct MethodCall {
    Ref<Object> target;
    std::string method;
    std::string argument;

    /// Does nothing when the target is gone.
    void Invoke() const;
};

namespace detail {

template <class T, class Interface>
struct CodecBase : Interface {
    explicit CodecBase(ValueKind kind) : Interface(kind, typeid(T)) {}

    std::shared_ptr<void> Make() const override {
        if constexpr (std::is_default_constructible_v<T>)
            return std::shared_ptr<void>(new T(), [](void* value) { delete static_cast<T*>(value); });
        return nullptr;
    }
    void Assign(void* to, const void* from) const override {
        if constexpr (std::is_copy_assignable_v<T>)
            Typed(to) = Typed(from);
    }

    static T& Typed(const void* value) { return *static_cast<T*>(const_cast<void*>(value)); }
};

template <class T>
inline constexpr ValueKind kPlainKind = ValueKind::Opaque;
template <>
inline constexpr ValueKind kPlainKind<bool> = ValueKind::Bool;
template <>
inline constexpr ValueKind kPlainKind<int> = ValueKind::Int;
template <>
inline constexpr ValueKind kPlainKind<std::int64_t> = ValueKind::Int64;
template <>
inline constexpr ValueKind kPlainKind<std::uint64_t> = ValueKind::UInt64;
template <>
inline constexpr ValueKind kPlainKind<float> = ValueKind::Float;
template <>
inline constexpr ValueKind kPlainKind<double> = ValueKind::Double;
template <>
inline constexpr ValueKind kPlainKind<std::string> = ValueKind::String;
template <>
inline constexpr ValueKind kPlainKind<Vec2> = ValueKind::Vec2;
template <>
inline constexpr ValueKind kPlainKind<Vec3> = ValueKind::Vec3;
template <>
inline constexpr ValueKind kPlainKind<Vec4> = ValueKind::Vec4;
template <>
inline constexpr ValueKind kPlainKind<Color> = ValueKind::Color;
template <>
inline constexpr ValueKind kPlainKind<BigDouble> = ValueKind::Big;
template <>
inline constexpr ValueKind kPlainKind<DateTime> = ValueKind::Date;
template <>
inline constexpr ValueKind kPlainKind<MethodCall> = ValueKind::Call;

template <class T>
struct CodecFor final : CodecBase<T, Codec> {
    CodecFor() : CodecBase<T, Codec>(kPlainKind<T>) {}
};

template <NamedEnum E>
struct CodecFor<E> final : CodecBase<E, EnumCodec> {
    CodecFor() : CodecBase<E, EnumCodec>(ValueKind::Enum) {}
    const EnumTable& Table() const override { return EnumTableOf<E>(); }
    int Get(const void* value) const override { return static_cast<int>(this->Typed(value)); }
    void Set(void* value, int number) const override { this->Typed(value) = static_cast<E>(number); }
};

template <Described T>
struct CodecFor<T> final : CodecBase<T, RecordCodec> {
    CodecFor() : CodecBase<T, RecordCodec>(ValueKind::Record) {}
    const TypeInfo& Table() const override { return TypeOf<T>(); }
};

template <class T>
struct CodecFor<Ref<T>> final : CodecBase<Ref<T>, ReferenceCodec> {
    CodecFor() : CodecBase<Ref<T>, ReferenceCodec>(ValueKind::Reference) {}
    const std::type_info& TargetType() const override { return typeid(T); }
    Object* Get(const void* reference) const override { return dynamic_cast<Object*>(this->Typed(reference).Get()); }
    bool Set(void* reference, Object* target) const override {
        T* typed = dynamic_cast<T*>(target);
        if (target && !typed)
            return false;
        this->Typed(reference) = typed;
        return true;
    }
};

template <class T>
    requires(!std::is_same_v<T, bool>)
struct CodecFor<std::vector<T>> final : CodecBase<std::vector<T>, ListCodec> {
    CodecFor() : CodecBase<std::vector<T>, ListCodec>(ValueKind::List) {}
    const Codec& Element() const override { return CodecOf<T>(); }
    std::size_t Size(const void* list) const override { return this->Typed(list).size(); }
    void Refill(void* list, std::size_t size) const override { this->Typed(list) = std::vector<T>(size); }
    void* At(const void* list, std::size_t index) const override { return &this->Typed(list)[index]; }
};

template <class K, class V>
struct CodecFor<OrderedMap<K, V>> final : CodecBase<OrderedMap<K, V>, MapCodec> {
    CodecFor() : CodecBase<OrderedMap<K, V>, MapCodec>(ValueKind::Map) {}
    const Codec& Key() const override { return CodecOf<K>(); }
    const Codec& Element() const override { return CodecOf<V>(); }
    void Clear(void* map) const override { this->Typed(map).Clear(); }
    void* Renew(void* map, const void* key) const override {
        return &(this->Typed(map)[*static_cast<const K*>(key)] = V{});
    }
    std::function<void*(const void*)> Renewer(void* map) const override {
        if constexpr (requires(const K& key) { std::hash<K>{}(key); }) {
            constexpr int kIndexedFrom = 32;
            return [&typed = this->Typed(map), index = std::unordered_map<K, V*>()](const void* key) mutable -> void* {
                const K& typedKey = *static_cast<const K*>(key);
                if (index.empty() && typed.Count() < kIndexedFrom)
                    return &(typed[typedKey] = V{});
                if (index.empty()) {
                    for (auto& [present, value] : typed)
                        index.emplace(present, &value);
                }
                const auto [found, added] = index.try_emplace(typedKey, nullptr);
                if (added)
                    found->second = &typed.AddAbsent(typedKey);
                return &(*found->second = V{});
            };
        } else {
            return [this, map](const void* key) { return Renew(map, key); };
        }
    }
    void ForEach(const void* map, const std::function<void(const void*, const void*)>& visit) const override {
        for (const auto& [key, value] : this->Typed(map))
            visit(&key, &value);
    }
};

template <class Holder, class T>
struct NullableCodec : CodecBase<Holder, HolderCodec> {
    NullableCodec() : CodecBase<Holder, HolderCodec>(ValueKind::Nullable) {}
    const Codec& Element() const override { return CodecOf<T>(); }
    const void* Get(const void* holder) const override { return this->Typed(holder) ? &*this->Typed(holder) : nullptr; }
    void Clear(void* holder) const override { this->Typed(holder).reset(); }
    void Update(void* holder, const std::function<void(void*)>& change) const override {
        Holder& typed = this->Typed(holder);
        if (!typed) {
            if constexpr (std::is_same_v<Holder, std::optional<T>>)
                typed.emplace();
            else
                typed = std::make_shared<T>();
        }
        change(&*typed);
    }
};

template <std::default_initializable T>
struct CodecFor<std::shared_ptr<T>> final : NullableCodec<std::shared_ptr<T>, T> {};

template <class T>
struct CodecFor<std::optional<T>> final : NullableCodec<std::optional<T>, T> {};

template <class T>
struct CodecFor<Cell<T>> final : CodecBase<Cell<T>, HolderCodec> {
    CodecFor() : CodecBase<Cell<T>, HolderCodec>(ValueKind::Cell) {}
    const Codec& Element() const override { return CodecOf<T>(); }
    const void* Get(const void* cell) const override {
        return this->Typed(cell).IsNone() ? nullptr : &this->Typed(cell).Value();
    }
    void Clear(void* cell) const override { this->Typed(cell) = Cell<T>::None(); }
    void Update(void* cell, const std::function<void(void*)>& change) const override {
        Cell<T>& typed = this->Typed(cell);
        if (typed.IsNone())
            typed = Cell<T>();
        T value = typed.Value();
        change(&value);
        typed.SetAndNotify(std::move(value));
    }
};

} // namespace detail

template <class T>
const Codec& CodecOf() {
    static const detail::CodecFor<T> codec;
    return codec;
}

// The commonest codecs are compiled once.
extern template const Codec& CodecOf<bool>();
extern template const Codec& CodecOf<int>();
extern template const Codec& CodecOf<float>();
extern template const Codec& CodecOf<std::string>();
extern template const Codec& CodecOf<Vec2>();
extern template const Codec& CodecOf<Vec3>();
extern template const Codec& CodecOf<Color>();
extern template const Codec& CodecOf<BigDouble>();
extern template const Codec& CodecOf<Cell<int>>();
extern template const Codec& CodecOf<Cell<bool>>();
extern template const Codec& CodecOf<std::vector<int>>();
extern template const Codec& CodecOf<std::vector<float>>();
extern template const Codec& CodecOf<std::vector<std::string>>();

} // namespace fh
