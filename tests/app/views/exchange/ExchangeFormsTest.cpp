// The bag's three exchange forms on the home screen: the remembered values they start with, the
// digit filter of the phone fields, the checks in their order (first failure only), the confirm
// reaching a target that answers it, closing itself on a screen without one, the region picker
// of the real-goods form, and the close button.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/exchange/ExchangeForms.h"
#include "app/views/public/area/AreaSelectAlertLayer.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/EditBox.h"

namespace mj::dialogtest {
namespace {

// A target that answers the three confirms and closes the form, as the exchange components do.
class ExchangeAnswers : public NodeBase,
                        public ExchangeHongBaoKaLayerClickedConfirm,
                        public ExchangeHuafeiLayerClickedConfirm,
                        public ExchangeRealLayerClickedConfirm {
 public:
  // The recorded text puts the phone before the name, following the callback's arguments, although
  // the form's own fields run name first. Typing " " and "13800000000" therefore gives
  // "card:13800000000, #7501".
  void exchangeHongBaoKaLayerClickedConfirm(ExchangeHongBaoKaLayer& form, const std::string& phone,
                                            const std::string& name) override {
    // The id is read from the form's own data, so the recorded text also shows that the bag entry
    // given at opening reached the form.
    calls.push_back("card:" + phone + "," + name + "#" + std::to_string(form.getData()->getId()));
    form.hide(true);
  }
  void exchangeHuafeiLayerClickedConfirm(ExchangeHuafeiLayer& form, const std::string& phone) override {
    calls.push_back("credit:" + phone + "#" + std::to_string(form.getData()->getId()));
    form.hide(true);
  }
  void exchangeRealLayerClickedConfirm(ExchangeRealLayer& form, const std::string& phone, const std::string& name,
                                       const std::string& area, const std::string& address) override {
    calls.push_back("real:" + phone + "," + name + "," + area + "," + address + "#" +
                    std::to_string(form.getData()->getId()));
    form.hide(true);
  }
  // One text per confirm, in order of arrival. It keeps growing until a test clears it, so tests
  // that loop over cases empty it at the start of each case.
  std::vector<std::string> calls;
};

// The forms take the bag entry nested under "data", not at the top level. A map without that key
// is the empty case tested further down.
Value entry(std::int64_t id) { return Value::map({{"data", Value::map({{"id", id}, {"count", 1}, {"bid", 5}})}}); }

class ExchangeFormsTest : public DialogsTest {
 protected:
  // The forms must be registered before open() can ask for them by name, and the base set-up runs
  // first. Each test gets a fresh answers_ with no calls in it.
  void SetUp() override {
    DialogsTest::SetUp();
    registerExchangeForms();
    answers_ = std::make_shared<ExchangeAnswers>();
  }
  // Gives null when no view comes back or it is not a Form; the guard before setTarget lets the
  // caller assert on that instead of crashing here. With answered false the form keeps no target,
  // which is how the self-closing case is reached.
  template <class Form>
  std::shared_ptr<Form> open(ControllerBase& c, const char* path, std::int64_t id, bool answered = true) {
    auto form = std::dynamic_pointer_cast<Form>(c.getAlertRootLayer()->showRegisteredView(path, entry(id)));
    settleDialogs();
    if (form && answered) form->setTarget(answers_);
    return form;
  }
  // Texts go in by field index, so they must follow the form's field order and must not outnumber
  // its inputs. An empty text overwrites a remembered value.
  static void type(ExchangeFormBase& form, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) form.getInputs()[i]->setText(texts[i]);
  }
  // One text per field, in field order, with "" for a field that shows no tip. Comparing the whole
  // list proves both that the right tip shows and that the others stay blank.
  static std::vector<std::string> tips(const ExchangeFormBase& form) {
    std::vector<std::string> out;
    for (const auto& tip : form.getTips()) out.push_back(tip->getString());
    return out;
  }
  std::shared_ptr<ExchangeAnswers> answers_;
};

TEST_F(ExchangeFormsTest, EachFormStartsWithTheRememberedValuesAndNamesTheItem) {
  // The values are stored before any form opens, because a form takes them as its starting texts.
  // The phone of the real-goods form is left unset on purpose, for the empty field checked below.
  setValue(kExchangeHongBaoKaName, Value("小明"));
  setValue(kExchangeHongBaoKaPhone, Value("13800000001"));
  setValue(kExchangePhone, Value("13900000002"));
  setValue(kExchangeRealName, Value("王五"));
  setValue(kExchangeRealArea, Value("贵州 贵阳 南明区"));
  auto c = enter("HomeScene");
  auto card = open<ExchangeHongBaoKaLayer>(*c, "ExchangeHongBaoKaLayer", 7501);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->getId(), AlertId::kExchangeHongBaoKa);
  EXPECT_EQ(card->getInputs()[0]->getText(), "小明");
  EXPECT_EQ(card->getInputs()[1]->getText(), "13800000001");
  EXPECT_EQ(card->getItemNameLabel()->getString(), "领取 88元红包卡");
  EXPECT_TRUE(hasText(card, "填写信息"));
  auto credit = open<ExchangeHuafeiLayer>(*c, "ExchangeHuafeiLayer", 7307);
  EXPECT_EQ(credit->getId(), AlertId::kExchangeHuafei);
  EXPECT_EQ(credit->getInputs()[0]->getText(), "13900000002");
  EXPECT_EQ(credit->getInputs()[1]->getText(), "13900000002") << "both fields start with the one number";
  EXPECT_EQ(credit->getItemNameLabel()->getString(), "兑换 20元话费卡");
  EXPECT_TRUE(hasText(credit, "话费兑换"));
  auto real = open<ExchangeRealLayer>(*c, "ExchangeRealLayer", 10107);
  EXPECT_EQ(real->getId(), AlertId::kExchangeReal);
  EXPECT_EQ(real->getInputs()[0]->getText(), "王五");
  EXPECT_EQ(real->getInputs()[1]->getText(), "") << "nothing remembered: empty with its placeholder";
  EXPECT_EQ(real->getInputs()[2]->getText(), "贵州 贵阳 南明区");
  EXPECT_EQ(real->getItemNameLabel(), nullptr);
  EXPECT_TRUE(hasText(real, ExchangeRealLayer::kNote));
  EXPECT_FALSE(real->getInputs()[2]->isEnabled()) << "the area is chosen, not typed";
  // The forms only read the remembered values.
  EXPECT_FALSE(getValue(kExchangeRealPhone).isString());
}

TEST_F(ExchangeFormsTest, WithoutABagEntryNothingIsBuilt) {
  auto c = enter("HomeScene");
  // The cast goes to the shared base class, since the checks need nothing of the concrete form.
  // The view itself is still created; its inputs stay empty and its confirm button null, so
  // callers of these getters must allow for that.
  auto form = std::dynamic_pointer_cast<ExchangeFormBase>(
      c->getAlertRootLayer()->showRegisteredView("ExchangeHuafeiLayer", Value::map()));
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->getInputs().empty());
  EXPECT_EQ(form->getConfirmButton(), nullptr);
}

TEST_F(ExchangeFormsTest, PhoneFieldsKeepDigitsOnlyAndTheirTipClears) {
  auto c = enter("HomeScene");
  auto card = open<ExchangeHongBaoKaLayer>(*c, "ExchangeHongBaoKaLayer", 7501);
  // "12" is not empty but fails the format check, so the press puts a tip on field 1. Without that
  // tip first, the later check that it clears would prove nothing.
  type(*card, {"名", "12"});
  tapNode(*card->getConfirmButton());
  ASSERT_EQ(card->getTips()[1]->getString(), ExchangeHongBaoKaLayer::kBadPhone);
  // Typing into the field: a letter, a space and a sign are removed at once.
  card->getInputs()[1]->setText("138a 0-1");
  // The argument is the field's index. The same call that strips the text also clears that field's
  // tip.
  card->filterDigits(1);
  EXPECT_EQ(card->getInputs()[1]->getText(), "13801");
  EXPECT_EQ(card->getTips()[1]->getString(), "");
  card->getInputs()[0]->setText("a b-c");
  EXPECT_EQ(card->getInputs()[0]->getText(), "a b-c") << "the name has no filter";
}

TEST_F(ExchangeFormsTest, TheRedPacketCardFormShowsTheFirstFailureOnly) {
  using F = ExchangeHongBaoKaLayer;
  struct Case {
    std::vector<std::string> texts;
    std::vector<std::string> tips;
  };
  // The first row leaves both fields empty yet expects one tip, because checking stops at the
  // name. The bad phones cover length and prefix: 1380000000 has ten digits and 138000000001
  // twelve, while 12800000000 and 19800000000 have the right eleven but fail on their leading
  // digits.
  const Case cases[] = {
      {{"", ""}, {F::kEmptyName, ""}},
      {{"小明", ""}, {"", F::kEmptyPhone}},
      {{"小明", "1380000000"}, {"", F::kBadPhone}},
      {{"小明", "12800000000"}, {"", F::kBadPhone}},
      {{"小明", "19800000000"}, {"", F::kBadPhone}},
      {{"小明", "138000000001"}, {"", F::kBadPhone}},
      {{" ", "13800000000"}, {"", ""}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.texts[0] + "/" + k.texts[1]);
    answers_->calls.clear();
    // The scene is entered and the form opened anew for each case, so no tip or typed text carries
    // over from the case before.
    auto c = enter("HomeScene");
    auto form = open<F>(*c, "ExchangeHongBaoKaLayer", 7501);
    type(*form, k.texts);
    tapNode(*form->getConfirmButton());
    EXPECT_EQ(tips(*form), k.tips);
    const bool valid = k.tips == std::vector<std::string>{"", ""};
    // This must be an ASSERT: the next line reads calls[0], which does not exist if the confirm
    // never arrived.
    ASSERT_EQ(answers_->calls.size(), valid ? 1u : 0u);
    if (valid) { EXPECT_EQ(answers_->calls[0], "card:13800000000, #7501") << "a text of spaces passes"; }
  }
}

TEST_F(ExchangeFormsTest, ThePhoneCreditFormTestsTheMatchBeforeTheFormat) {
  using F = ExchangeHuafeiLayer;
  struct Case {
    std::vector<std::string> texts;
    std::vector<std::string> tips;
  };
  // The rows fix the order empty, match, format. "123" and "124" are both badly formed, yet the
  // mismatch is reported, on the second field. Only equal numbers get as far as the format check:
  // 12345678901 twice puts the tip on the first field.
  const Case cases[] = {
      {{"", ""}, {F::kEmptyPhone, ""}},
      {{"123", "124"}, {"", F::kMismatch}},
      {{"12345678901", "12345678901"}, {F::kBadPhone, ""}},
      {{"13800000000", "13800000000"}, {"", ""}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.texts[0] + "/" + k.texts[1]);
    answers_->calls.clear();
    auto c = enter("HomeScene");
    auto form = open<F>(*c, "ExchangeHuafeiLayer", 7307);
    type(*form, k.texts);
    tapNode(*form->getConfirmButton());
    EXPECT_EQ(tips(*form), k.tips);
    const bool valid = k.tips == std::vector<std::string>{"", ""};
    ASSERT_EQ(answers_->calls.size(), valid ? 1u : 0u);
    if (valid) {
      EXPECT_EQ(answers_->calls[0], "credit:13800000000#7307");
      // Closing takes some frames, so the form is given twenty before its parent is checked.
      frames(20);
      EXPECT_EQ(form->getParent(), nullptr) << "the answer closes the form";
    } else {
      EXPECT_NE(form->getParent(), nullptr);
    }
  }
}

TEST_F(ExchangeFormsTest, TheRealGoodsFormChecksEveryFieldInOrder) {
  using F = ExchangeRealLayer;
  struct Case {
    std::vector<std::string> texts;
    int tip;  // the field whose tip shows, -1 for none
    const char* message;
  };
  // Each row fills one more step of the chain name, phone, area, address. The fourth row has an
  // address but no area, so it shows that a later filled field does not hide an earlier gap.
  const Case cases[] = {
      {{"", "", "", ""}, 0, F::kEmptyName},
      {{"王五", "", "", ""}, 1, F::kEmptyPhone},
      {{"王五", "1390000000", "", ""}, 1, F::kBadPhone},
      {{"王五", "13900000000", "", "街道"}, 2, F::kEmptyArea},
      {{"王五", "13900000000", "贵州 贵阳 南明区", ""}, 3, F::kEmptyAddress},
      {{"王五", "13900000000", "贵州 贵阳 南明区", "花果园1号"}, -1, ""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.message);
    answers_->calls.clear();
    auto c = enter("HomeScene");
    auto form = open<F>(*c, "ExchangeRealLayer", 10107);
    // The last case expects exactly one call, so this first press has to fail and record none.
    tapNode(*form->getConfirmButton());  // an earlier press's tips are cleared by the next one
    // setText also fills the area field, which is closed to the player's typing, so these cases
    // need no region picker.
    type(*form, k.texts);
    tapNode(*form->getConfirmButton());
    std::vector<std::string> expected(4, "");
    // The guard keeps -1 from being used as an index. A tip of 3 gives three blanks and then the
    // address message; -1 leaves all four blank.
    if (k.tip >= 0) expected[k.tip] = k.message;
    EXPECT_EQ(tips(*form), expected);
    ASSERT_EQ(answers_->calls.size(), k.tip < 0 ? 1u : 0u);
    if (k.tip < 0) { EXPECT_EQ(answers_->calls[0], "real:13900000000,王五,贵州 贵阳 南明区,花果园1号#10107"); }
  }
}

TEST_F(ExchangeFormsTest, TheAreaComesFromTheRegionPicker) {
  auto c = enter("HomeScene");
  auto form = open<ExchangeRealLayer>(*c, "ExchangeRealLayer", 10107);
  // The tappable area is a button found by its node name, separate from the input at index 2 that
  // holds the chosen text.
  std::shared_ptr<RZButton> field;
  for (const auto& b : findAll<RZButton>(form))
    if (b->getName() == "areaField") field = b;
  ASSERT_NE(field, nullptr);
  tapNode(*field);
  settleDialogs();
  // The picker is expected last in the list, as the alert opened most recently.
  const auto& alerts = c->getAlertRootLayer()->getAlertArr();
  ASSERT_FALSE(alerts.empty());
  EXPECT_STREQ(alerts.back()->getDescription(), "AreaSelectAlertLayer");
  // The picker offers every provincial region of the shipped table.
  auto picker = std::dynamic_pointer_cast<AreaSelectAlertLayer>(alerts.back());
  ASSERT_NE(picker, nullptr);
  const auto& provinces = picker->getPicker()->getDataSource();
  EXPECT_EQ(provinces.size(), 34u);
  EXPECT_EQ(provinces.front().name, "北京市");
  EXPECT_EQ(provinces.back().name, "澳门特别行政区");
  // The callback is called directly, so the joining of names is tested without working the picker.
  // Two names change nothing; with four, the first three are joined by spaces and the fourth is
  // dropped.
  form->areaChangeCallback({"贵州", "贵阳"});
  EXPECT_EQ(form->getInputs()[2]->getText(), "") << "fewer than three names leave it";
  form->areaChangeCallback({"贵州", "贵阳", "南明区", "多余"});
  EXPECT_EQ(form->getInputs()[2]->getText(), "贵州 贵阳 南明区");
}

TEST_F(ExchangeFormsTest, WithoutAnAnswerAPassingConfirmOnlyClosesAndTheCloseButtonCloses) {
  auto c = enter("HomeScene");
  auto credit = open<ExchangeHuafeiLayer>(*c, "ExchangeHuafeiLayer", 7307, false);
  // Two equal, well-formed numbers pass all the checks, so the press reaches the point where a
  // target would be told.
  type(*credit, {"13800000000", "13800000000"});
  tapNode(*credit->getConfirmButton());
  frames(20);
  EXPECT_EQ(credit->getParent(), nullptr);
  EXPECT_TRUE(answers_->calls.empty());
  auto card = open<ExchangeHongBaoKaLayer>(*c, "ExchangeHongBaoKaLayer", 7501);
  EXPECT_FALSE(card->backKeyOnClicked());
  // Neither the back key nor a tap near the screen's corner may close the form, so the closing
  // seen below comes from the close button.
  tap({10.0f, 10.0f});
  frames(20);
  ASSERT_NE(card->getParent(), nullptr);
  ASSERT_NE(card->getCloseButton(), nullptr);
  tapNode(*card->getCloseButton());
  frames(20);
  EXPECT_EQ(card->getParent(), nullptr);
  // This form does have a target, so an empty list shows that the close button leaves without
  // confirming.
  EXPECT_TRUE(answers_->calls.empty());
}

}  // namespace
}  // namespace mj::dialogtest
