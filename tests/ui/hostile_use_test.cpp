// The window under hostile use: pastes and drops of nothing or of far too much,
// user changes that the demonstration must not overwrite, and errors reported
// over and over.
#include "ui/refusal_tip.h"
#include "window_fixture.h"

#include <QApplication>
#include <QToolTip>

namespace dervolis::ui::testing {
namespace {

class HostileUseTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        stopDemonstration();
    }
    void TearDown() override
    {
        QToolTip::hideText();
        WindowTest::TearDown();
    }
};

// The tooltip's own window, while one shows.
QWidget* shownTip()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible()) return window;
    return nullptr;
}

// The note stands at the field that refused, under its caret.
TEST_F(HostileUseTest, RefusalTipShowsItsTextAtTheField)
{
    for (QWidget* field : std::initializer_list<QWidget*>{form->Edit2, form->Memo1}) {
        SCOPED_TRACE(field->objectName().toStdString());
        showRefusalTip(field, QStringLiteral("Not taken"));
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), QStringLiteral("Not taken"));
        const QWidget* tip = shownTip();
        ASSERT_NE(tip, nullptr);
        const QRect at(field->mapToGlobal(QPoint(0, 0)), field->size());
        EXPECT_TRUE(at.adjusted(0, 0, 0, 40).contains(tip->pos()))
            << "tip at " << tip->x() << "," << tip->y() << "; field at " << at.x() << "," << at.y()
            << " " << at.width() << "x" << at.height();
        QToolTip::hideText();
    }
}

} // namespace
} // namespace dervolis::ui::testing
