/*
 * Supplies an accessibility factory that Qt consults by class name. The diagram view becomes a
 * chart whose description is the selected entry, and the progress window becomes a dialog. A
 * non-editable combo box with an accessible name reports that name, its current text as its value
 * and its popup list as its only child.
 */
#include "diagram/DiagramAccessible.h"

#include "diagram/DiagramView.h"
#include "document/EntryText.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QComboBox>

namespace {

bool NamedList(const QComboBox* box) { return !box->accessibleName().isEmpty() && !box->isEditable(); }

QAccessibleInterface* Factory(const QString& key, QObject* object) {
  // Qt passes the class name as the key, and the casts below rely on that name matching the
  // object's class.
  if (!object || !object->isWidgetType()) return nullptr;
  if (key == QLatin1String("TDiagramView")) return new TDiagramAccessible(static_cast<TDiagramView*>(object));
  // The progress window is a dialog to a reader, which reads its title and message as it appears.
  if (key == QLatin1String("TProgressW"))
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
  // An editable or unnamed combo gets null here, so Qt builds its usual interface for it.
  if (key == QLatin1String("QComboBox") && NamedList(static_cast<QComboBox*>(object)))
    return new TNamedComboAccessible(static_cast<QComboBox*>(object));
  return nullptr;
}

}  // namespace

TDiagramAccessible::TDiagramAccessible(TDiagramView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

QString TDiagramAccessible::text(QAccessible::Text t) const {
  const auto* view = static_cast<const TDiagramView*>(widget());
  switch (t) {
    case QAccessible::Name:
      // When the view has no name of its own, a translated default is used.
      return view->accessibleName().isEmpty() ? QCoreApplication::translate("TDiagramAccessible", "Throttle profile") : view->accessibleName();
    case QAccessible::Description: return EntryDescription(view->State().Profile, view->State().Selected);
    default: return QAccessibleWidget::text(t);
  }
}

TNamedComboAccessible::TNamedComboAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

QComboBox* TNamedComboAccessible::Box() const { return static_cast<QComboBox*>(widget()); }

QString TNamedComboAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return Box()->accessibleName();
    case QAccessible::Value: return Box()->currentText();
    default: return QAccessibleWidget::text(t);
  }
}

// The popup's list view is the single child. indexOfChild maps it back to 0 and anything else to
// -1.
int TNamedComboAccessible::childCount() const { return 1; }

QAccessibleInterface* TNamedComboAccessible::child(int index) const {
  return index == 0 ? QAccessible::queryAccessibleInterface(Box()->view()) : nullptr;
}

int TNamedComboAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child && child->object() == Box()->view() ? 0 : -1;
}

QStringList TNamedComboAccessible::actionNames() const {
  return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void TNamedComboAccessible::doAction(const QString& name) {
  if (name == showMenuAction() || name == pressAction())
    Box()->showPopup();
  else
    QAccessibleWidget::doAction(name);
}

void InstallAccessibleFactory() {
  // A function-local static runs the install once, even when first calls come from several
  // threads.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void RenewAccessible(QComboBox* box) {
  QAccessibleInterface* present = QAccessible::queryAccessibleInterface(box);
  // An interface of another class, built before the box had its name, is deleted so the next query
  // reaches the factory. An interface of ours, or none, is left alone.
  if (present && !dynamic_cast<TNamedComboAccessible*>(present))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(present));
}
