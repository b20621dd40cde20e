#include "OrvelPanelPlugin.h"

#include "OrvelPanel.h"

#include <QIcon>

QString OrvelPanelPlugin::name() const { return QStringLiteral("OrvelPanel"); }

QString OrvelPanelPlugin::group() const { return QStringLiteral("Orvel Panel"); }

QString OrvelPanelPlugin::toolTip() const {
  return QStringLiteral("A panel that labels each field with the field's tool tip");
}

QString OrvelPanelPlugin::whatsThis() const {
  return QStringLiteral("Drop fields on the panel and give each a tool tip: the panel draws it as the "
                        "field's label, on the side, in the band and with the effect its hint "
                        "properties choose.");
}

QString OrvelPanelPlugin::includeFile() const { return QStringLiteral("OrvelPanel.h"); }

QIcon OrvelPanelPlugin::icon() const { return QIcon(QStringLiteral(":/orvelpanel/icon.png")); }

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
