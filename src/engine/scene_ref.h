#pragma once

#include <QQmlListProperty>

// One line declares a field that the scene fills in. QML names it with a leading underscore, because it
// cannot assign a property that starts with a capital. Each macro leaves the class in its public section.

// clang-format off

/// A reference that the scene must set; without it the scene fails to load and names it.
#define SCENE_REF(Type, name) \
    Q_PROPERTY(Type* _##name MEMBER name REQUIRED) public: Type* name = nullptr;

/// A reference that may stay null.
#define SCENE_OPTIONAL(Type, name) \
    Q_PROPERTY(Type* _##name MEMBER name) public: Type* name = nullptr;

/// A list of references.
#define SCENE_LIST(Type, name) \
    Q_PROPERTY(QQmlListProperty<Type> _##name READ sceneList_##name) \
    public: QList<Type*> name; QQmlListProperty<Type> sceneList_##name() { return {this, &name}; }

/// A value with its default.
#define SCENE_VALUE(Type, name, ...) \
    Q_PROPERTY(Type _##name MEMBER name) public: Type name{__VA_ARGS__};

/// A property that QML can bind to: BOUND_PROPERTY(int, gear, setGear, 1) gives gear(), setGear() and the
/// signal gearChanged().
#define BOUND_PROPERTY(Type, name, setter, ...) \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed) \
    private: Type name##_{__VA_ARGS__}; \
    public: Type name() const { return name##_; } \
    void setter(const Type& to) { if (name##_ != to) { name##_ = to; Q_EMIT name##Changed(); } } \
    Q_SIGNAL void name##Changed();

// clang-format on
