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
        txtfun[i] = entryBox(m_fields, QStringLiteral("txtfun%1").arg(i + 1));
    cmb1db = comboBox(m_fields, QStringLiteral("cmb1db"), true,
                      QStringLiteral("Database Field Name - Function1 - Required Field"));
    cmb2db = comboBox(m_fields, QStringLiteral("cmb2db"), true, QStringLiteral("Database Field Name - Function2"));
    txt1db = entryBox(m_fields, QStringLiteral("txt1db"), QStringLiteral("Database Field Name - Function3"));
    txt2db = entryBox(m_fields, QStringLiteral("txt2db"), QStringLiteral("Database Field Name - Function4"));
    txtlocationdb = entryBox(m_fields, QStringLiteral("txtlocationdb"), QStringLiteral("Location of Text, exe or other file."));
    form->addRow(txtfun[0]);
    form->addRow(cmb1db);
    form->addRow(txtfun[1]);
    form->addRow(cmb2db);
    form->addRow(txtfun[2]);
    form->addRow(txt1db);
    form->addRow(txtfun[3]);
    form->addRow(txt2db);
    form->addRow(QStringLiteral("Location"), txtlocationdb);
    Data1 = new DataControl(m_fields);
    form->addRow(Data1);

    cmdinsertdb = button(m_fields, QStringLiteral("cmdinsertdb"), QStringLiteral("Insert Code"),
                         QStringLiteral("Auto Inserts the Code."));
    cmdgodb = button(m_fields, QStringLiteral("cmdgodb"), QStringLiteral("Start/Open"), QStringLiteral("Opens the File"));
    cmdopendb =
        button(m_fields, QStringLiteral("cmdopendb"), QStringLiteral("Open"), QStringLiteral("Opens the Open File Dialog Box"));
    cmdindentdb = button(m_fields, QStringLiteral("cmdindentdb"), QStringLiteral("Indent"), QStringLiteral("Indents Text"));
    cmdfontdb =
        button(m_fields, QStringLiteral("cmdfontdb"), QStringLiteral("Font"), QStringLiteral("Change the Font Size and Type"));
    lblfontdb = label(m_fields, QStringLiteral("lblfontdb"), QString());
    lblsizedb = label(m_fields, QStringLiteral("lblsizedb"), QString());
    Command3 = button(m_fields, QStringLiteral("Command3"), QStringLiteral("Setup CB"),
                      QStringLiteral("Click to Open Field 1 and 2 Combo Box List items."));
    auto *buttons = new QGridLayout;
    buttons->addWidget(cmdinsertdb, 0, 0);
    buttons->addWidget(cmdgodb, 0, 1);
    buttons->addWidget(cmdopendb, 0, 2);
    buttons->addWidget(cmdfontdb, 1, 0);
    buttons->addWidget(cmdindentdb, 1, 1);
    buttons->addWidget(Command3, 1, 2);
    form->addRow(buttons);
    form->addRow(QStringLiteral("Font Type"), lblfontdb);
    form->addRow(QStringLiteral("Font Size"), lblsizedb);
    imgdbhelp = helpIcon(m_fields, QStringLiteral("imgdbhelp"), QStringLiteral("Displays DataBase Help"));
    form->addRow(imgdbhelp);

    RichTextBox8 = new PageTextEdit(QStringLiteral("RichTextBox8"), this);

    picklists = new QWidget(this);
    picklists->setObjectName(QStringLiteral("picpicklists"));
    {
        auto *l = new QGridLayout(picklists);
        Label16 = label(picklists, QStringLiteral("Label16"), QString());
        Label17 = label(picklists, QStringLiteral("Label17"), QString());
        l->addWidget(Label16, 0, 0);
        l->addWidget(Label17, 0, 1);
        for (int list = 0; list < 2; ++list)
            for (int entry = 0; entry < 15; ++entry) {
                txtlist[list][entry] = entryBox(picklists, QStringLiteral("txtlist%1%2").arg(list + 1).arg(entry + 1));
                l->addWidget(txtlist[list][entry], entry + 1, list);
            }
        cmdsavclose = button(picklists, QStringLiteral("cmdsavclose"), QStringLiteral("Close CB Setup"),
                             QStringLiteral("Returns to Text Screen."));
        l->addWidget(cmdsavclose, 16, 0);
        Image3 = helpIcon(picklists, QStringLiteral("Image3"));
        l->addWidget(Image3, 16, 1, Qt::AlignRight);
    }
    picklists->hide();

    Picturefind = new QWidget(this);
    Picturefind->setObjectName(QStringLiteral("Picturefind"));
    Picturefind->setAutoFillBackground(true);
    {
        auto *l = new QGridLayout(Picturefind);
        l->setContentsMargins(4, 2, 4, 2);
        l->setVerticalSpacing(2);
        Label14 = label(Picturefind, QStringLiteral("Label14"), QStringLiteral("Select the field to search."));
        l->addWidget(Label14, 0, 0);
        const QString optionTips[3] = {QStringLiteral("Finds from Function1"), QStringLiteral("Finds from Function2"),
                                       QStringLiteral("Finds from ProgramCode - -the Text/Code Area")};
        for (int i = 0; i < 3; ++i) {
            optfind[i] = option(Picturefind, QStringLiteral("optfind(%1)").arg(i), QString(), optionTips[i]);
            l->addWidget(optfind[i], 0, i + 1);
        }
        optfind[2]->setText(QStringLiteral("Code"));
        Label15 = label(Picturefind, QStringLiteral("Label15"), QStringLiteral("Select search operator and search word"));
        l->addWidget(Label15, 1, 0);
        cmboper = comboBox(Picturefind, QStringLiteral("cmboper"), true, QStringLiteral("Find Operator"));
        l->addWidget(cmboper, 1, 1);
        txtfind = lineEdit(Picturefind, QStringLiteral("txtfind"),
                           QStringLiteral("Find Keyword or Enter Multiple Find String here."));
        l->addWidget(txtfind, 1, 2, 1, 2);
        cmdFindNow = button(Picturefind, QStringLiteral("cmdFindNow"), QStringLiteral("Find Now"), QStringLiteral("Finds Records"));
        cmdNewFind = button(Picturefind, QStringLiteral("cmdNewFind"), QStringLiteral("New Find"), QStringLiteral("Start New Find"));
        cmdCanFind =
            button(Picturefind, QStringLiteral("cmdCanFind"), QStringLiteral("Close Find"), QStringLiteral("Closes the Find Box "));
        imgfindhelp = helpIcon(Picturefind, QStringLiteral("imgfindhelp"), QStringLiteral("Displays help on Find"));
        l->addWidget(imgfindhelp, 2, 0, Qt::AlignLeft);
        l->addWidget(cmdFindNow, 2, 1);
        l->addWidget(cmdNewFind, 2, 2);
        l->addWidget(cmdCanFind, 2, 3);
    }
    Picturefind->hide();

    Blanker = new QWidget(this);
    Blanker->setObjectName(QStringLiteral("Blanker"));
    Blanker->setAutoFillBackground(true);
    Blanker->hide();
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
    const int panelHeight = m_findOpen ? qMin(height(), Picturefind->sizeHint().height()) : 0;
    const int recordHeight = height() - panelHeight;
    m_fields->setGeometry(0, 0, Twips::toPixels(4100), recordHeight);
    const int left = Twips::toPixels(4100);
    const QRect area(left, 0, qMax(0, width() - left - Twips::toPixels(200)), recordHeight);
    RichTextBox8->setGeometry(area);
    picklists->setGeometry(area);
    if (m_findOpen) {
        Picturefind->setGeometry(0, recordHeight, width(), panelHeight);
        Picturefind->raise();
        Blanker->raise();
    }
}

void DatabasePage::setFindOpen(bool open)
{
    m_findOpen = open;
    layoutPage();
}
