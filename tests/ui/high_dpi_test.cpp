// SPDX-License-Identifier: MIT
// The window on a high-resolution screen. CTest runs this program with
// QT_SCALE_FACTOR set (2, and 1.5); the test runs itself once more at factor 1
// and compares: the layout in logical pixels must be the same, and what is
// painted (the separators, a digit field's text) must lie at the same logical
// places, drawn at the screen's own resolution rather than enlarged.
#include "window_fixture.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <cmath>
#include <cstring>
#include <iostream>
#include <map>

namespace dervolis::ui::testing {
namespace {

using HighDpiTest = WindowTest;

// Set in the run at factor 1 that the test starts: it prints its figures and stops.
constexpr const char* kReferenceRun = "DERVOLIS_HIGH_DPI_REFERENCE";
constexpr const char* kFigurePrefix = "figure: ";

struct Size {
    int width;
    int height;
};

// What the comparison looks at, at each window size: the layout in logical pixels,
// compared exactly, and boxes of ink in logical pixels, compared to a pixel.
struct Figures {
    QStringList layout;
    std::map<QString, QRectF> ink;
};

QString rectText(const QRect& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRectF logical(const QRect& device, double ratio)
{
    return {device.x() / ratio, device.y() / ratio, device.width() / ratio,
            device.height() / ratio};
}

void addFigures(TForm1& form, Size size, Figures& figures)
{
    form.resize(size.width, size.height);
    QApplication::processEvents();
    const QString at = QStringLiteral("%1x%2 ").arg(size.width).arg(size.height);
    figures.layout
        << at + QStringLiteral("window %1 %2").arg(form.width()).arg(form.height())
        << at + QStringLiteral("minimum %1 %2").arg(form.minimumWidth()).arg(form.minimumHeight())
        << at + QStringLiteral("ILG %1 AUKST %2").arg(ILG).arg(AUKST);
    for (const QWidget* field :
         std::initializer_list<const QWidget*>{form.Edit1, form.Edit2, form.Memo1, form.Memo2})
        figures.layout << at + field->objectName() + ' ' + rectText(field->geometry());

    const QImage image = form.grab().toImage();
    const double ratio = image.devicePixelRatio();
    const SeparatorInk separators = separatorInk(form, image);
    figures.ink[at + QStringLiteral("upper separator")] = logical(separators.upper, ratio);
    figures.ink[at + QStringLiteral("lower separator")] = logical(separators.lower, ratio);
    // The digits inside Edit1's frame.
    const QRect text = form.Edit1->geometry().adjusted(4, 4, -4, -4);
    const QRect deviceText(static_cast<int>(std::ceil(text.x() * ratio)),
                           static_cast<int>(std::ceil(text.y() * ratio)),
                           static_cast<int>(text.width() * ratio),
                           static_cast<int>(text.height() * ratio));
    figures.ink[at + QStringLiteral("Edit1 text")] = logical(inkBox(image, deviceText), ratio);
}

Figures figuresOf(TForm1& form)
{
    form.Timer1->setEnabled(false);
    form.Edit1->writeText(QStringLiteral("1234567890"));
    // No field has the focus, so that no text cursor blinks in the pictures.
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    Figures figures;
    for (const Size size : {Size{700, 400}, Size{200, 160}, Size{120, 90}})
        addFigures(form, size, figures);
    return figures;
}

QString inkText(const QString& name, const QRectF& box)
{
    return QStringLiteral("ink %1: %2 %3 %4 %5")
        .arg(name)
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height());
}

QStringList lines(const Figures& figures)
{
    QStringList out = figures.layout;
    for (const auto& [name, box] : figures.ink)
        out << inkText(name, box);
    return out;
}

// The figures of this program run at scale factor 1.
Figures referenceFigures()
{
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    environment.insert(QString::fromLatin1(kReferenceRun), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    run.start(QApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QString::fromLatin1(test->test_suite_name()),
                        QString::fromLatin1(test->name()))});
    Figures figures;
    if (!run.waitForFinished(60000) || run.exitCode() != 0) {
        ADD_FAILURE() << "the run at scale factor 1 failed: " << run.errorString().toStdString()
                      << '\n'
                      << run.readAllStandardOutput().toStdString();
        return figures;
    }
    for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split(u'\n')) {
        if (!line.startsWith(QLatin1String(kFigurePrefix))) continue;
        const QString figure = line.mid(static_cast<qsizetype>(std::strlen(kFigurePrefix)));
        if (!figure.startsWith(QLatin1String("ink "))) {
            figures.layout << figure;
            continue;
        }
        const qsizetype colon = figure.indexOf(u':');
        const QStringList box = figure.mid(colon + 2).split(u' ');
        if (box.size() != 4) continue;
        figures.ink[figure.mid(4, colon - 4)] =
            QRectF(box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble());
    }
    return figures;
}

// A box of ink seen at the reference resolution and at this one: the same to a
// logical pixel at each edge.
bool sameToAPixel(const QRectF& a, const QRectF& b)
{
    return !a.isEmpty() && !b.isEmpty() && std::abs(a.left() - b.left()) <= 1 &&
           std::abs(a.top() - b.top()) <= 1 && std::abs(a.right() - b.right()) <= 1 &&
           std::abs(a.bottom() - b.bottom()) <= 1;
}

// Drawn at the screen's resolution: a picture enlarged from one at factor 1 would
// be made of uniform blocks of factor × factor device pixels; the separator's
// antialiased edges are not. Checked at whole factors of 2 and more.
void expectDrawnAtTheScreensResolution(TForm1& form)
{
    const QImage image = form.grab().toImage();
    const double ratio = image.devicePixelRatio();
    const int block = static_cast<int>(ratio);
    if (block < 2 || block != ratio) return;
    const QRect upper = separatorInk(form, image).upper;
    ASSERT_FALSE(upper.isEmpty());
    int mixed = 0;
    for (int y = upper.top() / block * block; y <= upper.bottom(); y += block)
        for (int x = upper.left() / block * block; x <= upper.right(); x += block) {
            const QRgb first = image.pixel(x, y);
            bool uniform = true;
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx)
                    uniform = uniform && image.pixel(x + dx, y + dy) == first;
            if (!uniform) ++mixed;
        }
    EXPECT_GT(mixed, 0) << "the separator looks enlarged from a picture at factor 1";
}

TEST_F(HighDpiTest, LaysOutAndPaintsAsAtScaleFactorOne)
{
    if (qEnvironmentVariableIsSet(kReferenceRun)) {
        for (const QString& line : lines(figuresOf(*form)))
            std::cout << kFigurePrefix << line.toStdString() << '\n';
        return;
    }
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    EXPECT_DOUBLE_EQ(form->devicePixelRatio(), factor);
    EXPECT_EQ(form->grab().toImage().size(), QSize(qRound(700 * factor), qRound(400 * factor)));

    expectDrawnAtTheScreensResolution(*form);

    const Figures expected = referenceFigures();
    ASSERT_FALSE(expected.layout.isEmpty());
    const Figures actual = figuresOf(*form);
    EXPECT_EQ(actual.layout, expected.layout);
    for (const auto& [name, box] : expected.ink) {
        const auto found = actual.ink.find(name);
        ASSERT_NE(found, actual.ink.end()) << name.toStdString();
        EXPECT_TRUE(sameToAPixel(found->second, box))
            << inkText(name, found->second).toStdString() << " here, "
            << inkText(name, box).toStdString() << " at factor 1";
    }
}

} // namespace
} // namespace dervolis::ui::testing
