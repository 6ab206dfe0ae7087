// F1 opens the guide in the window's language, in the user's browser: the
// page in the guide folder beside the program (as build/Ladder finds
// build/guide). Where there is no guide, the error box says where it looked.
// Each page shows its own pictures of the window, from the same folder.

#include "tests/window/window_fixture.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>

#include <set>
#include <vector>

namespace {

// Stands in for the user's browser: what the program asked it to open.
class Browser : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.push_back(url); }
};

class Guide : public WindowTest {
protected:
    void SetUp() override {
        QFile::remove(beside_); // a link left by an interrupted run
        QDesktopServices::setUrlHandler("file", &browser, "open");
        WindowTest::SetUp();
    }
    void TearDown() override {
        QDesktopServices::unsetUrlHandler("file");
        QFile::remove(beside_);
        WindowTest::TearDown();
    }

    void pressF1() {
        activate();
        QTest::keyClick(windowOf(f), Qt::Key_F1);
    }

    Browser browser;
    // Where the program looks first; the test links the build's guide there.
    const QString beside_ = QCoreApplication::applicationDirPath() + "/guide";
};

// One walk, so that no other test process sees the guide come and go.
TEST_F(Guide, SaysWhereItLookedThenOpensThePageInTheWindowsLanguage) {
    pressF1();
    const QString installed =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/laddercircuit/guide");
    EXPECT_EQ(errors,
              std::vector<std::string>{"The guide was not found in " + beside_.toStdString() +
                                       " or " + installed.toStdString() + "."});
    EXPECT_TRUE(browser.opened.empty());
    errors.clear();

    ASSERT_TRUE(QFile::link(LADDER_BUILD_GUIDE, beside_));
    const std::pair<const char*, const char*> cases[] = {
        // language  page
        {"en", "en.html"},
        {"de", "de.html"},
        {"pt_BR", "pt_BR.html"},
    };
    for (const auto& [language, page] : cases) {
        i18n::setLanguage(language);
        restart();
        pressF1();
        ASSERT_EQ(browser.opened.size(), 1u) << language;
        const QString file = browser.opened[0].toLocalFile();
        EXPECT_EQ(file, beside_ + "/" + page) << language;
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
        EXPECT_EQ(errors, std::vector<std::string>{}) << language;
        browser.opened.clear();
    }
}

// What a reader of each page sees: every picture there, the window at its full
// size (the page shows it at half), none borrowed from another page.
TEST_F(WindowTest, EveryGuidePageShowsItsOwnPicturesOfTheWindow) {
    const QDir guide(LADDER_BUILD_GUIDE);
    const QStringList pages = guide.entryList({"*.html"});
    ASSERT_FALSE(pages.empty());
    const QRegularExpression image(R"re(<img src="([^"]+)")re");
    std::set<QString> shown;
    for (const QString& page : pages) {
        QFile file(guide.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        auto pictures = image.globalMatch(QString::fromUtf8(file.readAll()));
        EXPECT_TRUE(pictures.hasNext()) << page.toStdString();
        while (pictures.hasNext()) {
            const QString picture = pictures.next().captured(1);
            const std::string where = page.toStdString() + ": " + picture.toStdString();
            EXPECT_EQ(QImage(guide.filePath(picture)).size(), windowOf(f)->size()) << where;
            EXPECT_TRUE(shown.insert(picture).second) << where << " is on another page too";
        }
    }
}

} // namespace

#include "guide_test.moc"
