// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/databasepage.h"

#include "gui/database/datacontrol.h"
#include "gui/main/pagetextedit.h"
#include "core/state/twips.h"
#include "gui/main/widgetfactory.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>

using namespace WidgetFactory;

DatabasePage::DatabasePage(QWidget *parent)
    : QWidget(parent)
    , m_fields(new QWidget(this))
{
    auto *form = new QFormLayout(m_fields);
    for (int i = 0; i < 4; ++i)
        m_txtfun[i] = entryBox(m_fields, QStringLiteral("txtfun%1").arg(i + 1));
    m_cmb1db = comboBox(m_fields, QStringLiteral("cmb1db"), true,
                        tr("Database Field Name - Function1 - Required Field"));
    m_cmb2db = comboBox(m_fields, QStringLiteral("cmb2db"), true, tr("Database Field Name - Function2"));
    m_txt1db = entryBox(m_fields, QStringLiteral("txt1db"), tr("Database Field Name - Function3"));
    m_txt2db = entryBox(m_fields, QStringLiteral("txt2db"), tr("Database Field Name - Function4"));
    m_txtlocationdb =
        entryBox(m_fields, QStringLiteral("txtlocationdb"), tr("Location of Text, exe or other file."));
    form->addRow(m_txtfun[0]);
    form->addRow(m_cmb1db);
    form->addRow(m_txtfun[1]);
    form->addRow(m_cmb2db);
    form->addRow(m_txtfun[2]);
    form->addRow(m_txt1db);
    form->addRow(m_txtfun[3]);
    form->addRow(m_txt2db);
    form->addRow(tr("Location"), m_txtlocationdb);
    m_Data1 = new DataControl(m_fields);
    form->addRow(m_Data1);

    m_cmdinsertdb = button(m_fields, QStringLiteral("cmdinsertdb"), tr("Insert Code"),
                           tr("Auto Inserts the Code."));
    m_cmdgodb =
        button(m_fields, QStringLiteral("cmdgodb"), tr("Start/Open"), tr("Opens the File"));
    m_cmdopendb =
        button(m_fields, QStringLiteral("cmdopendb"), tr("Open"), tr("Opens the Open File Dialog Box"));
    m_cmdindentdb =
        button(m_fields, QStringLiteral("cmdindentdb"), tr("Indent"), tr("Indents Text"));
    m_cmdfontdb =
        button(m_fields, QStringLiteral("cmdfontdb"), tr("Font"), tr("Change the Font Size and Type"));
    m_lblfontdb = label(m_fields, QStringLiteral("lblfontdb"), QString());
    m_lblsizedb = label(m_fields, QStringLiteral("lblsizedb"), QString());
    m_Command3 = button(m_fields, QStringLiteral("Command3"), tr("Setup CB"),
                        tr("Click to Open Field 1 and 2 Combo Box List items."));
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_cmdinsertdb, 0, 0);
    buttons->addWidget(m_cmdgodb, 0, 1);
    buttons->addWidget(m_cmdopendb, 0, 2);
    buttons->addWidget(m_cmdfontdb, 1, 0);
    buttons->addWidget(m_cmdindentdb, 1, 1);
    buttons->addWidget(m_Command3, 1, 2);
    form->addRow(buttons);
    form->addRow(tr("Font Type"), m_lblfontdb);
    form->addRow(tr("Font Size"), m_lblsizedb);
    m_imgdbhelp = helpIcon(m_fields, QStringLiteral("imgdbhelp"), tr("Displays DataBase Help"));
    form->addRow(m_imgdbhelp);

    m_RichTextBox8 = new PageTextEdit(QStringLiteral("RichTextBox8"), this);

    m_picpicklists = new QWidget(this);
    m_picpicklists->setObjectName(QStringLiteral("picpicklists"));
    {
        auto *l = new QGridLayout(m_picpicklists);
        m_Label16 = label(m_picpicklists, QStringLiteral("Label16"), QString());
        m_Label17 = label(m_picpicklists, QStringLiteral("Label17"), QString());
        l->addWidget(m_Label16, 0, 0);
        l->addWidget(m_Label17, 0, 1);
        for (int list = 0; list < 2; ++list)
            for (int entry = 0; entry < 15; ++entry) {
                m_txtlist[list][entry] =
                    entryBox(m_picpicklists, QStringLiteral("txtlist%1%2").arg(list + 1).arg(entry + 1));
                l->addWidget(m_txtlist[list][entry], entry + 1, list);
            }
        m_cmdsavclose = button(m_picpicklists, QStringLiteral("cmdsavclose"), tr("Close CB Setup"),
                               tr("Returns to Text Screen."));
        l->addWidget(m_cmdsavclose, 16, 0);
        m_Image3 = helpIcon(m_picpicklists, QStringLiteral("Image3"));
        l->addWidget(m_Image3, 16, 1, Qt::AlignRight);
    }
    m_picpicklists->hide();

    m_Picturefind = new QWidget(this);
    m_Picturefind->setObjectName(QStringLiteral("Picturefind"));
    m_Picturefind->setAutoFillBackground(true);
    {
        auto *l = new QGridLayout(m_Picturefind);
        l->setContentsMargins(4, 2, 4, 2);
        l->setVerticalSpacing(2);
        m_Label14 = label(m_Picturefind, QStringLiteral("Label14"), tr("Select the field to search."));
        l->addWidget(m_Label14, 0, 0);
        const QString optionTips[3] = {tr("Finds from Function1"), tr("Finds from Function2"),
                                       tr("Finds from ProgramCode - -the Text/Code Area")};
        for (int i = 0; i < 3; ++i) {
            m_optfind[i] = option(m_Picturefind, QStringLiteral("optfind(%1)").arg(i), QString(), optionTips[i]);
            l->addWidget(m_optfind[i], 0, i + 1);
        }
        m_optfind[2]->setText(tr("Code"));
        m_Label15 =
            label(m_Picturefind, QStringLiteral("Label15"), tr("Select search operator and search word"));
        l->addWidget(m_Label15, 1, 0);
        m_cmboper = comboBox(m_Picturefind, QStringLiteral("cmboper"), true, tr("Find Operator"));
        l->addWidget(m_cmboper, 1, 1);
        m_txtfind = lineEdit(m_Picturefind, QStringLiteral("txtfind"),
                             tr("Find Keyword or Enter Multiple Find String here."));
        l->addWidget(m_txtfind, 1, 2, 1, 2);
        m_cmdFindNow = button(m_Picturefind, QStringLiteral("cmdFindNow"), tr("Find Now"),
                              tr("Finds Records"));
        m_cmdNewFind = button(m_Picturefind, QStringLiteral("cmdNewFind"), tr("New Find"),
                              tr("Start New Find"));
        m_cmdCanFind = button(m_Picturefind, QStringLiteral("cmdCanFind"), tr("Close Find"),
                              tr("Closes the Find Box "));
        m_imgfindhelp = helpIcon(m_Picturefind, QStringLiteral("imgfindhelp"), tr("Displays help on Find"));
        l->addWidget(m_imgfindhelp, 2, 0, Qt::AlignLeft);
        l->addWidget(m_cmdFindNow, 2, 1);
        l->addWidget(m_cmdNewFind, 2, 2);
        l->addWidget(m_cmdCanFind, 2, 3);
    }
    m_Picturefind->hide();

    m_Blanker = new QWidget(this);
    m_Blanker->setObjectName(QStringLiteral("Blanker"));
    m_Blanker->setAutoFillBackground(true);
    m_Blanker->hide();
}

void DatabasePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPage();
}

void DatabasePage::layoutPage()
{
    // An open find panel takes the strip at the bottom that the taller
    // window gives it; the record's controls keep the height above it.
    const int panelHeight = m_findOpen ? qMin(height(), m_Picturefind->sizeHint().height()) : 0;
    const int recordHeight = height() - panelHeight;
    m_fields->setGeometry(0, 0, Twips::toPixels(4100), recordHeight);
    const int left = Twips::toPixels(4100);
    const QRect area(left, 0, qMax(0, width() - left - Twips::toPixels(200)), recordHeight);
    m_RichTextBox8->setGeometry(area);
    m_picpicklists->setGeometry(area);
    if (m_findOpen) {
        m_Picturefind->setGeometry(0, recordHeight, width(), panelHeight);
        m_Picturefind->raise();
        m_Blanker->raise();
    }
}

void DatabasePage::setFindOpen(bool open)
{
    m_findOpen = open;
    layoutPage();
}
