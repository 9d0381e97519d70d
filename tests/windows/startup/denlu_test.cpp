// The login window over the data module's check.

#include "core/foundation/inifile.h"
#include "support/dmfixture.h"
#include "windows/startup/frmdenlu.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// Login fixture: two operators are added directly to ygzl, one with kdl 1 and a stored password
// digest, the other with kdl 0 and an empty mm.
class DenLuTest : public DmFixture {
 protected:
  void SetUp() override {
    DmFixture::SetUp();
    // mm holds the MD5 hex text of the password, so the window must hash what is typed before it
    // compares.
    Exec(u"insert into ygzl(id, ygxm, mm, kdl) values ('L1', '张三', '"_s + StrToMd5Hex(u"密码1"_s) + u"', 1)"_s);
    Exec(u"insert into ygzl(id, ygxm, mm, kdl) values ('L2', '李四', '', 0)"_s);
    // CurrentUser is global; emptied here, a name found in it later can only come from the login
    // under test.
    CurrentUser = TUser();
  }
  QStringList Names(const TFrmDenLu& frm) {
    QStringList n;
    for (int i = 0; i < frm.cbb1->count(); ++i) n << frm.cbb1->itemText(i);
    return n;
  }
};

TEST_F(DenLuTest, ListAndLastUser) {
  IniWriteString(u"LastUser"_s, kDenLuSection, u"张三"_s, ZtInfo.IniFile);
  TFrmDenLu frm;
  frm.LoadUsers();
  EXPECT_TRUE(Names(frm).contains(u"默认员工"_s));
  EXPECT_TRUE(Names(frm).contains(u"张三"_s));
  EXPECT_FALSE(Names(frm).contains(u"李四"_s));  // kdl = 0
  EXPECT_EQ(frm.cbb1->currentText(), u"张三"_s);
  EXPECT_TRUE(frm.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(frm.edt2->echoMode(), QLineEdit::Password);

  // A remembered name that is not in the list leaves the box empty instead of falling back to the
  // first operator.
  IniWriteString(u"LastUser"_s, kDenLuSection, u"王五"_s, ZtInfo.IniFile);
  TFrmDenLu other;
  other.LoadUsers();
  EXPECT_EQ(other.cbb1->currentText(), QString());
}

TEST_F(DenLuTest, Outcomes) {
  struct Case {
    QString name, password, message;
    bool ok;
  };
  // 李四 exists in ygzl, but kdl 0 gives the same answer as the unknown 王五.
  const std::vector<Case> cases = {
      {u"默认员工"_s, QString(), QString(), true},         {u"张三"_s, u"密码1"_s, QString(), true},
      {u"张三"_s, u"密码2"_s, u"用户密码错误！"_s, false}, {u"王五"_s, QString(), u"此用户不存在！"_s, false},
      {u"李四"_s, QString(), u"此用户不存在！"_s, false},
  };
  for (const Case& c : cases) {
    ui.Clear();
    // A successful case leaves CurrentUser filled: without this reset the wrong password in the
    // third case would still find 张三 there from the second.
    CurrentUser = TUser();
    TFrmDenLu frm;
    frm.LoadUsers();
    // setEditText also takes names that the list does not offer, which the last two cases need.
    frm.cbb1->setEditText(c.name);
    frm.edt2->setText(c.password);
    frm.btn1Click();
    EXPECT_EQ(frm.CanLogin, c.ok) << c.name.toStdString();
    if (c.ok) {
      EXPECT_EQ(CurrentUser.Name, c.name);
      EXPECT_EQ(IniReadString(u"LastUser"_s, kDenLuSection, ZtInfo.IniFile, QString()), c.name);
      EXPECT_TRUE(ui.Texts(u"info"_s).isEmpty());
    } else {
      EXPECT_EQ(ui.LastText(), c.message) << c.name.toStdString();
      EXPECT_TRUE(CurrentUser.Name.isEmpty());
    }
  }
}

}  // namespace
