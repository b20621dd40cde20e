// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file Classes.h
/// Components with owners, bound event handlers, string lists and the
/// rectangle types every other unit shares.

#include "OrvelPlatformExport.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedData>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

/// A point in pixels.
struct TPoint {
  ///@{
  /// Its coordinates.
  int X = 0, Y = 0;
  ///@}
};

/// A size in pixels.
struct TSize {
  ///@{
  /// Its width and height.
  int cx = 0, cy = 0;
  ///@}
};

/// Left, top, right, bottom; right and bottom are exclusive.
struct TRect {
  ///@{
  /// Its edges.
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  ///@}
  /// Right minus Left.
  int Width() const { return Right - Left; }
  /// Bottom minus Top.
  int Height() const { return Bottom - Top; }
  /// Equal edges.
  friend bool operator==(const TRect &, const TRect &) = default;
};

/// The rectangle of those edges.
inline TRect Rect(int Left, int Top, int Right, int Bottom) { return {Left, Top, Right, Bottom}; }

/// The root of the toolkit's classes: a QObject.
class ORVEL_PLATFORM_EXPORT TObject : public QObject {
  Q_OBJECT
public:
  /// An object with that QObject parent.
  explicit TObject(QObject *Parent = nullptr) : QObject(Parent) {}
};

/// Something that stores its state in a form (a font, a string list).
class ORVEL_PLATFORM_EXPORT TPersistent : public TObject {
  Q_OBJECT
public:
  /// An object with that QObject parent.
  explicit TPersistent(QObject *Parent = nullptr) : TObject(Parent) {}
};

/// An event handler: a method of some object, found by name, or any callable.
/// A handler bound by name is what a stored form writes back (OnClick = Button1Click);
/// a callable bound in code is not stored. An unbound event is one null pointer,
/// so a control's many events cost nothing until they are bound.
class ORVEL_PLATFORM_EXPORT TNotifyEvent {
public:
  TNotifyEvent() = default;
  /// Binds Target's slot or Q_INVOKABLE method Method(TObject *Sender).
  TNotifyEvent(QObject *Target, const QByteArray &Method);
  /// Binds a callable; not stored in forms.
  TNotifyEvent(std::function<void(TObject *)> Code);

  /// True when bound.
  explicit operator bool() const;
  /// Runs the handler with Sender, if bound and its target still lives.
  void operator()(TObject *Sender) const;

  /// The object bound by name, or nullptr.
  QObject *Target() const { return FBinding ? FBinding->Target.data() : nullptr; }
  /// The method's name when bound by name; empty otherwise.
  const QByteArray &Method() const;
  /// True when Target has a method named Method that takes a TObject *.
  static bool CanBind(const QObject *Target, const QByteArray &Method);

  /// The same binding.
  friend ORVEL_PLATFORM_EXPORT bool operator==(const TNotifyEvent &A, const TNotifyEvent &B);

private:
  struct TBinding : QSharedData {
    TBinding(QObject *ATarget, const QByteArray &AMethod, std::function<void(TObject *)> ACode)
        : Target(ATarget), Method(AMethod), Code(std::move(ACode)) {}
    QPointer<QObject> Target;
    QByteArray Method;
    std::function<void(TObject *)> Code;
  };
  // Shared and never changed once made, so copies are cheap.
  QExplicitlySharedDataPointer<const TBinding> FBinding;
};
Q_DECLARE_METATYPE(TNotifyEvent)

/// Raised by a component refusing what it is asked (a name it cannot take).
class ORVEL_PLATFORM_EXPORT EComponentError : public std::runtime_error {
public:
  /// An error with Message as what().
  explicit EComponentError(const QString &Message);
};

/// True for a name a stored form can give back: a letter or an underscore,
/// then letters, digits and underscores (ASCII only).
ORVEL_PLATFORM_EXPORT bool IsValidIdent(const QString &Name);

/// The base of everything a form holds. The owner frees what it owns, in
/// reverse creation order, and keeps it in creation order meanwhile.
class ORVEL_PLATFORM_EXPORT TComponent : public TPersistent {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(QString Name READ Name WRITE SetName)
  Q_PROPERTY(int Tag READ Tag WRITE SetTag)
  Q_CLASSINFO("default Tag", "0")
  ///@}
public:
  /// A component that AOwner owns and frees (none when nullptr).
  Q_INVOKABLE explicit TComponent(TComponent *AOwner);
  ~TComponent() override;

  /// The component's name; empty for none.
  QString Name() const { return FName; }
  /// Empty, or a valid identifier that no other component of the same owner has
  /// (names compare without regard to case); anything else throws
  /// EComponentError naming it, and the name stays as it was.
  virtual void SetName(const QString &Value);
  /// A number for the program's own use.
  int Tag() const { return FTag; }
  /// Sets Tag().
  /// Sets Tag().
  void SetTag(int Value) { FTag = Value; }

  /// The component that frees this one, or nullptr.
  TComponent *Owner() const { return FOwner; }
  /// How many components this one owns.
  int ComponentCount() const { return int(FComponents.size()); }
  /// The owned component at Index, in creation order.
  TComponent *Components(int Index) const { return FComponents.at(size_t(Index)); }
  /// The owned component of that name (names compare without regard to case),
  /// or nullptr. Found at once while Loading(), by going through them otherwise.
  TComponent *FindComponent(const QString &AName) const;
  /// Frees every owned component, the last created first.
  void DestroyComponents();

  /// True while a stored form is being read into this component. Meanwhile its
  /// owned components are indexed by name, so that a read that names thousands
  /// of them (every new one's name is checked, every reference looked up) is
  /// linear in its text; the index is dropped when loading ends.
  bool Loading() const { return FLoading; }
  /// Sets Loading().
  void SetLoading(bool Value);

private:
  void InsertComponent(TComponent *AComponent);
  void RemoveComponent(TComponent *AComponent);
  // Takes AComponent's name out of the index, if there is one.
  void Unindex(const TComponent *AComponent);

  QString FName;
  int FTag = 0;
  TComponent *FOwner = nullptr;
  std::vector<TComponent *> FComponents;
  bool FLoading = false;
  // Case-folded name to owned component, only while loading.
  std::unique_ptr<QHash<QString, TComponent *>> FNameIndex;
};

/// Text with the old platform's line breaks ("\n\r", "\r\n", a lone "\r") as
/// Qt's "\n", for showing it.
ORVEL_PLATFORM_EXPORT QString QtLineBreaks(QString Text);

/// Classes a stored form may name, found by class name.
ORVEL_PLATFORM_EXPORT void RegisterClass(const QMetaObject *Meta);
template <class T>
/// Registers T, a TComponent subclass.
void RegisterClass() {
  RegisterClass(&T::staticMetaObject);
}
/// The registered class of that name, or nullptr.
ORVEL_PLATFORM_EXPORT const QMetaObject *FindClass(const QString &ClassName);
/// A new instance of a registered component class, through its
/// Q_INVOKABLE constructor taking the owner; nullptr when it has none.
ORVEL_PLATFORM_EXPORT TComponent *CreateComponent(const QMetaObject *Meta, TComponent *AOwner);

/// A list of strings, stored as "Items.Strings = ( ... )".
class ORVEL_PLATFORM_EXPORT TStrings : public TPersistent {
  Q_OBJECT
  ///@{
  /// A published property: the accessors (or the event) of its name read and write it.
  Q_PROPERTY(QStringList Strings READ Strings WRITE SetStrings)
  Q_CLASSINFO("default Strings", "()")
  ///@}
public:
  /// An empty list.
  explicit TStrings(QObject *Parent = nullptr) : TPersistent(Parent) {}

  /// The strings.
  const QStringList &Strings() const { return FStrings; }
  /// Sets Strings().
  void SetStrings(const QStringList &Value);
  /// How many strings there are.
  int Count() const { return int(FStrings.size()); }
  /// The string at Index; empty out of range.
  QString operator[](int Index) const { return FStrings.value(Index); }
  /// Appends S.
  void Add(const QString &S);
  /// Removes every string.
  void Clear();
  /// The lines joined by line feeds.
  QString Text() const { return FStrings.join(QLatin1Char('\n')); }

Q_SIGNALS:
  /// After every change of the strings.
  void Changed();

private:
  QStringList FStrings;
};
