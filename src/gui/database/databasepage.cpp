// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/database/databasepage.h"

#include "gui/database/datacontrol.h"
#include "gui/database/quickfind.h"
#include "gui/main/pagetextedit.h"
#include "core/state/twips.h"
#include "gui/main/widgetfactory.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

using namespace WidgetFactory;

namespace {
int px(int twips)
{
    return Twips::toPixels(twips);
}
}

DatabasePage::DatabasePage(QWidget *parent)
    : QWidget(parent)
    , m_fields(new QWidget(this))
    , m_quickFind(new QuickFind(this))
{
    m_fields->setObjectName(QStringLiteral("picrecord"));
    // Only while the page is shown: the shortcut's parent is visible then.
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, m_quickFind, &QuickFind::focusSearch);
    for (int i = 0; i < 4; ++i)
        m_txtfun[i] = entryBox(m_fields, QStringLiteral("txtfun%1").arg(i + 1));
    m_cmb1db = comboBox(m_fields, QStringLiteral("cmb1db"), true,
                        tr("Database Field Name - Function1 - Required Field"));
    m_cmb2db = comboBox(m_fields, QStringLiteral("cmb2db"), true, tr("Database Field Name - Function2"));
    m_txt1db = entryBox(m_fields, QStringLiteral("txt1db"), tr("Database Field Name - Function3"));
    m_txt2db = entryBox(m_fields, QStringLiteral("txt2db"), tr("Database Field Name - Function4"));
    m_txtlocationdb =
        entryBox(m_fields, QStringLiteral("txtlocationdb"), tr("Location of Text, exe or other file."));
    m_txtlocationdb->setAccessibleName(tr("Location"));
    m_Data1 = new DataControl(m_fields);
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
    m_cmdcolourdb = button(m_fields, QStringLiteral("cmdcolourdb"), tr("Colour"),
                           tr("Changes the Colour of the Text"));
    m_lblfontdb = label(m_fields, QStringLiteral("lblfontdb"), QString());
    m_lblsizedb = label(m_fields, QStringLiteral("lblsizedb"), QString());
    m_Command3 = button(m_fields, QStringLiteral("Command3"), tr("Setup CB"),
                        tr("Click to Open Field 1 and 2 Combo Box List items."));
    m_imgdbhelp = helpIcon(m_fields, QStringLiteral("imgdbhelp"), tr("Displays DataBase Help"));

    // The record's column, 4100 twips wide where its controls fit. The four
    // fields with their captions come first; the record bar starts 3350
    // twips down in a strip 500 twips high, where the blank panel covers it
    // while a find is open.
    auto *column = new QVBoxLayout(m_fields);
    column->setContentsMargins(px(20), 0, 0, 0);
    column->setSpacing(0);
    m_fields->setMinimumWidth(px(4100));
    auto *rows = new QWidget(m_fields);
    rows->setMinimumHeight(px(3350));
    m_recordRows = rows;
    auto *rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 2, 0, 2);
    rowsLayout->setSpacing(1);
    const std::pair<QLineEdit *, QWidget *> fields[] = {
        {m_txtfun[0], m_cmb1db}, {m_txtfun[1], m_cmb2db}, {m_txtfun[2], m_txt1db}, {m_txtfun[3], m_txt2db}};
    for (const auto &[caption, field] : fields) {
        rowsLayout->addWidget(caption);
        rowsLayout->addWidget(field);
    }
    rowsLayout->addStretch(1);
    column->addWidget(rows);
    m_recordBar = new QWidget(m_fields);
    m_recordBar->setMinimumHeight(px(500));
    auto *bar = new QVBoxLayout(m_recordBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_Data1, 0, Qt::AlignVCenter);
    column->addWidget(m_recordBar);

    auto *rest = new QGridLayout;
    rest->setContentsMargins(0, 4, 0, 4);
    auto *location = new QLabel(tr("Location"), m_fields);
    location->setBuddy(m_txtlocationdb);
    rest->addWidget(location, 0, 0);
    rest->addWidget(m_txtlocationdb, 0, 1, 1, 2);
    rest->addWidget(m_cmdinsertdb, 1, 0);
    rest->addWidget(m_cmdgodb, 1, 1);
    rest->addWidget(m_cmdopendb, 1, 2);
    rest->addWidget(m_cmdfontdb, 2, 0);
    rest->addWidget(m_cmdcolourdb, 2, 1);
    rest->addWidget(m_cmdindentdb, 2, 2);
    rest->addWidget(m_Command3, 3, 0);
    rest->addWidget(m_imgdbhelp, 3, 2, Qt::AlignRight);
    auto *fontName = new QLabel(tr("Font Type"), m_fields);
    auto *fontSize = new QLabel(tr("Font Size"), m_fields);
    rest->addWidget(fontName, 4, 0);
    rest->addWidget(m_lblfontdb, 4, 1, 1, 2);
    rest->addWidget(fontSize, 5, 0);
    rest->addWidget(m_lblsizedb, 5, 1, 1, 2);
    column->addLayout(rest);
    column->addStretch(1);

    m_RichTextBox8 = new PageTextEdit(QStringLiteral("RichTextBox8"), this);

    // The pick-list entry boxes take the code box's place; 30 boxes scroll
    // when the page is lower than they are.
    auto *picklists = new QScrollArea(this);
    picklists->setObjectName(QStringLiteral("picpicklists"));
    picklists->setAccessibleName(tr("Pick lists of fields 1 and 2"));
    picklists->setWidgetResizable(true);
    picklists->setFrameShape(QFrame::NoFrame);
    m_picpicklists = picklists;
    {
        auto *boxes = new QWidget(picklists);
        auto *l = new QGridLayout(boxes);
        m_Label16 = label(boxes, QStringLiteral("Label16"), QString());
        m_Label17 = label(boxes, QStringLiteral("Label17"), QString());
        // A long field caption wraps rather than being cut.
        m_Label16->setWordWrap(true);
        m_Label17->setWordWrap(true);
        l->addWidget(m_Label16, 0, 0);
        l->addWidget(m_Label17, 0, 1);
        for (int list = 0; list < 2; ++list)
            for (int entry = 0; entry < 15; ++entry) {
                m_txtlist[list][entry] =
                    entryBox(boxes, QStringLiteral("txtlist%1%2").arg(list + 1).arg(entry + 1));
                l->addWidget(m_txtlist[list][entry], entry + 1, list);
            }
        m_cmdsavclose = button(boxes, QStringLiteral("cmdsavclose"), tr("Close CB Setup"),
                               tr("Returns to Text Screen."));
        l->addWidget(m_cmdsavclose, 16, 0);
        m_Image3 = helpIcon(boxes, QStringLiteral("Image3"));
        l->addWidget(m_Image3, 16, 1, Qt::AlignRight);
        picklists->setWidget(boxes);
    }
    m_picpicklists->hide();

    m_Picturefind = new QWidget(this);
    m_Picturefind->setObjectName(QStringLiteral("Picturefind"));
    m_Picturefind->setAutoFillBackground(true);
    {
        // The field on the left, operator, keyword and buttons on the right.
        auto *l = new QGridLayout(m_Picturefind);
        l->setContentsMargins(4, 2, 4, 2);
        l->setVerticalSpacing(2);
        m_Label14 = label(m_Picturefind, QStringLiteral("Label14"), tr("Select the field to search."));
        l->addWidget(m_Label14, 0, 0);
        const QString optionTips[3] = {tr("Finds from Function1"), tr("Finds from Function2"),
                                       tr("Finds from ProgramCode - -the Text/Code Area")};
        for (int i = 0; i < 3; ++i) {
            m_optfind[i] = option(m_Picturefind, QStringLiteral("optfind(%1)").arg(i), QString(), optionTips[i]);
            l->addWidget(m_optfind[i], i + 1, 0);
        }
        m_optfind[2]->setText(tr("Code"));
        m_Label15 =
            label(m_Picturefind, QStringLiteral("Label15"), tr("Select search operator and search word"));
        l->addWidget(m_Label15, 0, 1, 1, 3);
        m_cmboper = comboBox(m_Picturefind, QStringLiteral("cmboper"), true, tr("Find Operator"));
        l->addWidget(m_cmboper, 1, 1);
        m_txtfind = entryBox(m_Picturefind, QStringLiteral("txtfind"),
                             tr("Find Keyword or Enter Multiple Find String here."));
        l->addWidget(m_txtfind, 1, 2, 1, 2);
        m_cmdFindNow = button(m_Picturefind, QStringLiteral("cmdFindNow"), tr("Find Now"),
                              tr("Finds Records"));
        m_cmdNewFind = button(m_Picturefind, QStringLiteral("cmdNewFind"), tr("New Find"),
                              tr("Start New Find"));
        m_cmdCanFind = button(m_Picturefind, QStringLiteral("cmdCanFind"), tr("Close Find"),
                              tr("Closes the Find Box "));
        m_imgfindhelp = helpIcon(m_Picturefind, QStringLiteral("imgfindhelp"), tr("Displays help on Find"));
        l->addWidget(m_cmdFindNow, 2, 1);
        l->addWidget(m_cmdNewFind, 2, 2);
        l->addWidget(m_cmdCanFind, 2, 3);
        l->addWidget(m_imgfindhelp, 3, 1, Qt::AlignLeft);
        l->setColumnStretch(0, 1);
        l->setColumnStretch(2, 1);
    }
    m_Picturefind->hide();

    // The code box from 4100 twips to 200 twips short of the right edge,
    // the quick find above it and its list over it; an open find panel
    // takes the strip below the record and the code box.
    auto *page = new QGridLayout(this);
    page->setContentsMargins(0, 0, px(200), 0);
    page->setSpacing(0);
    page->addWidget(m_fields, 0, 0, 2, 1);
    page->addWidget(m_quickFind, 0, 1);
    page->addWidget(m_RichTextBox8, 1, 1);
    page->addWidget(m_picpicklists, 1, 1);
    page->addWidget(m_Picturefind, 2, 0, 1, 2);
    page->setColumnStretch(1, 1);
    page->setRowStretch(1, 1);
    m_quickFind->setListArea(m_RichTextBox8);

    // Names for the controls without a visible caption of their own.
    for (int i = 0; i < 4; ++i)
        m_txtfun[i]->setAccessibleName(tr("Caption of field %1").arg(i + 1));
    const std::pair<QWidget *, int> named[] = {{m_cmb1db, 1}, {m_cmb2db, 2}, {m_txt1db, 3}, {m_txt2db, 4}};
    for (const auto &[field, number] : named)
        field->setAccessibleName(tr("Field %1").arg(number));
    m_RichTextBox8->setAccessibleName(tr("Code"));
    m_cmboper->setAccessibleName(tr("Find Operator"));
    m_txtfind->setAccessibleName(tr("Find Keyword"));
    m_lblfontdb->setAccessibleName(tr("Font Type"));
    m_lblsizedb->setAccessibleName(tr("Font Size"));
    for (int list = 0; list < 2; ++list)
        for (int entry = 0; entry < 15; ++entry)
            m_txtlist[list][entry]->setAccessibleName(tr("List %1, entry %2").arg(list + 1).arg(entry + 1));

    // Down the record's column, into the code; the find panel left to right.
    QList<QWidget *> order;
    for (const auto &[caption, field] : fields)
        order << caption << field;
    for (auto move : {DataControl::Move::First, DataControl::Move::Previous, DataControl::Move::Next,
                      DataControl::Move::Last})
        order << m_Data1->button(move);
    order << m_txtlocationdb << m_cmdinsertdb << m_cmdgodb << m_cmdopendb << m_cmdfontdb << m_cmdcolourdb
          << m_cmdindentdb << m_Command3 << m_imgdbhelp << m_quickFind->searchBox() << m_RichTextBox8;
    WidgetFactory::setTabOrder(order);
    QList<QWidget *> lists;
    for (auto &list : m_txtlist)
        for (QLineEdit *box : list)
            lists << box;
    WidgetFactory::setTabOrder(lists << m_cmdsavclose << m_Image3);
    WidgetFactory::setTabOrder({m_optfind[0], m_optfind[1], m_optfind[2], m_cmboper, m_txtfind, m_cmdFindNow,
                                m_cmdNewFind, m_cmdCanFind, m_imgfindhelp});

    m_Blanker = new QWidget(this);
    m_Blanker->setObjectName(QStringLiteral("Blanker"));
    m_Blanker->setAutoFillBackground(true);
    m_Blanker->hide();
}

QRect DatabasePage::recordBarStrip() const
{
    // Where the record bar lies, as the column lays it out (also before the
    // page is shown): 3350 twips down and 500 high where the fields above it
    // fit, lower down and higher where they need more room.
    const int top = m_fields->y() + qMax(px(3350), m_recordRows->sizeHint().height());
    return QRect(px(20), top, px(4100), qMax(px(500), m_recordBar->sizeHint().height()));
}

void DatabasePage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The blank panel stays over the record bar, wherever the layout puts it.
    if (!m_Blanker->isHidden()) {
        m_Blanker->setGeometry(recordBarStrip());
        m_Blanker->raise();
    }
}

void DatabasePage::setFindOpen(bool open)
{
    m_findOpen = open;
}
