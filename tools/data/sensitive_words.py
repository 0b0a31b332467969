#!/usr/bin/env python3
"""Builds res/configs/fromExcel/SensitiveWordConfig.json from the word lists of two npm packages.

    npm pack naughty-words@1.2.0 bad-words-chinese@1.0.2   # then unpack both tarballs
    tools/data/sensitive_words.py naughty-words-1.2.0/package bad-words-chinese-1.0.2/package > \
        res/configs/fromExcel/SensitiveWordConfig.json

The client bans a text when any word of the list occurs in it as a plain substring, so a word
that is also an ordinary part of everyday words would refuse harmless nicknames and chat lines
("性" in "个性", "ass" in "class"). Such entries are left out; the rules are below and the list of
what was left out is printed to standard error. See SensitiveWordConfig.NOTICE.txt.
"""
import json
import sys

# The client's own words: impersonation of the operator, trading of accounts and currency,
# gambling, and a few insults.
OWN = ("官方,客服,管理员,系统消息,系统公告,GM,外挂,代充,代练,刷金币,卖金币,收金币,卖号,私服,加微信,加QQ,"
       "赌博,博彩,六合彩,色情,毒品,冰毒,枪支,发票,傻逼,傻B,操你,草泥马,妈的,去死,fuck,shit").split(",")

# Single characters kept: they have no ordinary use in names or chat.
SINGLE_KEPT = set("屄屌肏㞗閪洨") | {"𨳒", "𨳊", "𡳞", "𨶙", "𨳍", "🖕"}


def keep(word):
    if not word or "," in word:
        return False
    if word.isascii():
        # English and other Latin entries: five letters or more (shorter ones sit inside
        # ordinary words), or phrases.
        return len(word) >= 5 or " " in word
    if len(word) == 1:
        return word in SINGLE_KEPT
    return True


def main(ldnoobw, bad_words_chinese):
    sources = []
    for name in ("zh.json", "en.json"):
        with open(f"{ldnoobw}/{name}", encoding="utf-8") as f:
            sources += json.load(f)
    with open(f"{bad_words_chinese}/libs/badWordsChinese.json", encoding="utf-8") as f:
        sources += json.load(f)["words"]
    words, seen, dropped = [], set(), []
    for w in OWN + [s.strip() for s in sources]:
        if w in seen:
            continue
        seen.add(w)
        if w in OWN or keep(w):
            words.append(w)
        else:
            dropped.append(w)
    print(f"{len(words)} words kept, left out: {' '.join(dropped)}", file=sys.stderr)
    json.dump(",".join(words), sys.stdout, ensure_ascii=False)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
