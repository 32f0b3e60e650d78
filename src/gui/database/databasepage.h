#pragma once

#include <QWidget>

class DataControl;
class PageTextEdit;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// The DataBase page: one snippet record (four descriptive fields, location,
// code), the captions of the fields, the pick-list entry boxes and the find
// panel.
class DatabasePage : public QWidget
{
    Q_OBJECT
public:
    explicit DatabasePage(QWidget *parent = nullptr);

    QLineEdit *txtfun[4];
    QComboBox *cmb1db;
    QComboBox *cmb2db;
    QLineEdit *txt1db;
    QLineEdit *txt2db;
    QLineEdit *txtlocationdb;
    // Record navigation: first, previous, next, last.
    DataControl *Data1;
    PageTextEdit *RichTextBox8;
    QPushButton *cmdinsertdb;
    QPushButton *cmdgodb;
    QPushButton *cmdopendb;
    QPushButton *cmdindentdb;
    QPushButton *cmdfontdb;
    QLabel *lblfontdb;
    QLabel *lblsizedb;
    QPushButton *Command3;

    // Pick lists: txtlist[list - 1][entry - 1], shown in the set-up mode.
    QWidget *picklists;
    QLineEdit *txtlist[2][15];
    QLabel *Label16;
    QLabel *Label17;
    QPushButton *cmdsavclose;

    // Find panel: the field options, operator and keyword, its buttons and
    // help icon; shown below the record while a find is open.
    QWidget *Picturefind;
    QRadioButton *optfind[3];
    QComboBox *cmboper;
    QLineEdit *txtfind;
    QPushButton *cmdFindNow;
    QPushButton *cmdNewFind;
    QPushButton *cmdCanFind;
    QToolButton *imgfindhelp;
    QToolButton *imgdbhelp;
    QToolButton *Image3; // help on the pick lists
    QLabel *Label14;
    QLabel *Label15;
    // The blank panel that covers part of the record's controls while a
    // find is open.
    QWidget *Blanker;

    // While a find is open the panel takes the strip at the bottom of the
    // page (the window is made taller for it) and the record's controls
    // keep the height above it.
    void setFindOpen(bool open);
    bool isFindOpen() const { return m_findOpen; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutPage();

    QWidget *m_fields;
    bool m_findOpen = false;
};
