#pragma once
// The input screens' pictures and picture buttons.
//
// A picture is our own SVG drawing in res/pictures/, named by its resource id
// (":/pictures/<id>.svg"), stretched to the control. Screens place figure
// labels in the picture's own coordinates (its viewBox) through
// MapFromPicture, so labels stay on their lines whatever size the control
// gets.

#include <QAbstractButton>
#include <QRectF>
#include <QWidget>

#include <memory>

class QSvgRenderer;

// The resource path of a picture id.
QString PicturePath(int resourceId);

// The picture's drawing area in a control of the given size: the client
// rectangle less one pixel at the right and bottom.
QRectF PictureArea(const QSize& control);

class CMetafilePicture : public QWidget {
    Q_OBJECT
public:
    explicit CMetafilePicture(QWidget* parent = nullptr);
    ~CMetafilePicture() override;

    // False (and the old picture kept) when there is no such picture or it
    // cannot be read. The type is "METAFILE" for every screen; the module is
    // always the program's own.
    bool LoadPicture(const char* type, int resourceId, const void* module = nullptr);
    int pictureId() const { return m_pictureId; }
    QRectF viewBox() const;

    // A point of the picture's viewBox in this control's coordinates, and in
    // the coordinates of this control's parent (where labels live).
    QPointF MapFromPicture(const QPointF& point) const;
    QPoint MapToParentFromPicture(const QPointF& point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<QSvgRenderer> m_picture;
    int m_pictureId = 0;
};

// A push-like radio button showing a picture: it keeps its own check state,
// draws raised, sunken (with a blue frame when checked) and focused, and
// forms a group with the consecutive picture buttons that follow a group
// start among its siblings. Only the checked one of a group is a tab stop.
class CMetafileButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CMetafileButton(QWidget* parent = nullptr);
    ~CMetafileButton() override;

    bool LoadPicture(const char* type, int resourceId);

    // The group-start mark of the first button of a group.
    void SetGroupStart(bool start) { m_groupStart = start; }
    bool IsGroupStart() const { return m_groupStart; }

    // A non-zero state checks the button, makes it the tab stop and tells
    // checkedCommand (posted: the dialog runs the button's command).
    void SetCheck(int state);
    int GetCheck() const { return m_bChecked ? 1 : 0; }

    bool m_bChecked = false;
    bool m_bPressed = false;
    bool m_bTracking = false;

    QSize sizeHint() const override;

signals:
    void checkedCommand(int button);
    // Sent: the button got the focus.
    void focusEntered(int control, int previous);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void press();
    void release(bool inside);
    void selectInGroup();
    std::unique_ptr<QSvgRenderer> m_picture;
    bool m_groupStart = false;
};
