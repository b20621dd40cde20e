// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "OrvelPanelPlugin.h"

#include <OrvelPanel/OrvelPanel.h>

#include <QHash>
#include <QIcon>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>

namespace {

// Each widget's tool tip in a form's text, by widget name.
QHash<QString, QString> ToolTipsByName(const QString &Form) {
  QHash<QString, QString> Tips;
  QStringList Widgets;
  QXmlStreamReader Xml(Form);
  while (!Xml.atEnd()) {
    Xml.readNext();
    if (Xml.isStartElement() && Xml.name() == u"widget") {
      Widgets << Xml.attributes().value(QLatin1String("name")).toString();
    } else if (Xml.isEndElement() && Xml.name() == u"widget") {
      Widgets.removeLast();
    } else if (Xml.isStartElement() && Xml.name() == u"property" && Xml.attributes().value(QLatin1String("name")) == u"toolTip" &&
               !Widgets.isEmpty()) {
      const QString Widget = Widgets.last();
      while (Xml.readNextStartElement())
        if (Xml.name() == u"string")
          Tips.insert(Widget, Xml.readElementText());
        else
          Xml.skipCurrentElement();
    }
  }
  return Tips;
}

// Designer does not give the widgets of a form it reads their tool tips (it
// keeps them to itself), so a panel there would label nothing: the widgets
// inside it get theirs from the form's text (the panel keeps those it labels
// from popping up). All of them, not only its children: Designer holds each
// nested layout in a widget of its own, whose fields the panel labels too.
// The widgets a field is made of are not the form's and keep their own.
void ShowToolTips(QDesignerFormWindowInterface *Form) {
  QWidget *Root = Form->mainContainer();
  if (!Root) return;
  QList<OrvelPanel *> Panels = Root->findChildren<OrvelPanel *>();
  if (auto *Panel = qobject_cast<OrvelPanel *>(Root)) Panels << Panel;
  if (Panels.isEmpty()) return;
  const QHash<QString, QString> Tips = ToolTipsByName(Form->contents());
  for (OrvelPanel *Panel : Panels)
    for (QWidget *Child : Panel->findChildren<QWidget *>()) {
      if (!Form->isManaged(Child)) continue;
      const QString Tip = Tips.value(Child->objectName());
      if (Child->toolTip() != Tip) Child->setToolTip(Tip);
    }
}

}  // namespace

QString OrvelPanelPlugin::name() const { return QStringLiteral("OrvelPanel"); }

QString OrvelPanelPlugin::group() const { return QStringLiteral("Orvel Panel"); }

QString OrvelPanelPlugin::toolTip() const {
  return QStringLiteral("A panel that labels each field with its tool tip, or with its hintLabel property");
}

QString OrvelPanelPlugin::whatsThis() const {
  return QStringLiteral(
      "Drop fields on the panel, in any box, grid or form layout, and give each a tool tip: the panel draws it "
      "as the field's label, on the side, in the band and with the effect its hint properties choose; with "
      "hintLabelAutoWidth the band fits the longest label. An & in a label marks its mnemonic (&& is an "
      "ampersand): Alt and the letter focus the field. To keep a tool tip as help and give the field another "
      "label, add a dynamic property to the field: select it, press the \"+\" button above the property editor, "
      "choose String, name it hintLabel and type the label as its value; an empty hintLabel leaves the field "
      "unlabelled. A field that is the buddy of a QLabel is not labelled by the panel.");
}

QString OrvelPanelPlugin::includeFile() const { return QStringLiteral("OrvelPanel/OrvelPanel.h"); }

QIcon OrvelPanelPlugin::icon() const { return QIcon(QStringLiteral(":/orvelpanel/icon.png")); }

void OrvelPanelPlugin::initialize(QDesignerFormEditorInterface *Core) {
  if (FInitialized) return;
  FInitialized = true;
  QDesignerFormWindowManagerInterface *Forms = Core ? Core->formWindowManager() : nullptr;
  if (!Forms) return;
  connect(Forms, &QDesignerFormWindowManagerInterface::formWindowAdded, this, [](QDesignerFormWindowInterface *Form) {
    // A form opened from a file is read after it is added, and then gets its
    // main container; widgets pasted or brought back by undo are managed
    // anew. (A tool tip edited in the property editor reaches its widget.)
    // Requests that come together (one per widget while a form loads) are
    // served once.
    auto *Pending = new QTimer(Form);
    Pending->setSingleShot(true);
    Pending->setInterval(0);
    connect(Pending, &QTimer::timeout, Form, [Form] { ShowToolTips(Form); });
    const auto Show = [Pending] { Pending->start(); };
    connect(Form, &QDesignerFormWindowInterface::mainContainerChanged, Form, Show);
    connect(Form, &QDesignerFormWindowInterface::widgetManaged, Form, Show);
    Show();
  });
}

QWidget *OrvelPanelPlugin::createWidget(QWidget *parent) { return new OrvelPanel(parent); }

// A new panel starts with its labels on, in a band wide enough for a usual
// label, and a frame that shows where it is.
QString OrvelPanelPlugin::domXml() const {
  return QStringLiteral(R"(<ui language="c++" displayname="Orvel Panel">
 <widget class="OrvelPanel" name="orvelPanel">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>320</width><height>120</height></rect>
  </property>
  <property name="frameShape">
   <enum>QFrame::StyledPanel</enum>
  </property>
  <property name="hintAsLabel">
   <bool>true</bool>
  </property>
  <property name="hintLabelWidth">
   <number>90</number>
  </property>
 </widget>
</ui>
)");
}
