"""The command-line run: three arguments, passwords on standard output."""
import os
import random
import subprocess
import time
import unittest

from harness import (BANNER, BASE, NEWLINE, ON_WINDOWS, PROGRAM, RUNNER, SANITIZED, SYMBOLS, assert_same_lines, can_script_random,
                     command_line_pool, expected_passwords, finished, lines, message, password_lines, run, run_within,
                     scripted_env, started, text, time_limit, workdir)

# The help: its text, the examples for the platform's shells, the exit statuses.
HELP_JA_HEAD = [
    "使い方: veltrane [オプション...] [パスワード桁数 [生成パスワード数 [記号]]]",
    "        veltrane --words [オプション...] [単語数 [生成パスフレーズ数]]",
    "        veltrane [オプション...] --help | -h%s | --version | -V" % (" | /?" if ON_WINDOWS else ""),
    "数字と英字と選んだ記号から、ランダムなパスワードを生成します.",
    "--words を付けると、単語を並べたパスフレーズを生成します.",
    "",
    "引数 (足りない設定は対話で尋ね、3 つ与えると何も尋ねません):",
    "  パスワード桁数    1 個のパスワードの文字数",
    "  生成パスワード数  生成するパスワードの個数",
    '  記号              数字と英字に加える記号. D N B Y は " % & \\ を表します',
    "  4 つ目からの引数は使わず、標準エラー出力に警告を出します",
    "",
    "オプション (最初の引数より前に、どの順でも. 対話のどの回にも効きます):",
    "  --no-look-alikes  見間違えやすい 0 O o 1 I l | を使いません",
    "                    (パスフレーズではそれを含む単語を使いません)",
    "  --every-class     どのパスワードにも数字、英大文字、英小文字を 1 文字以上、",
    "                    ほかの文字 (記号) を使うときはそれも 1 文字以上含めます",
    "                    (使う文字に残っている種類だけ). 足りないパスワードは",
    "                    捨てて、次のパスワードと同じように引き直します",
    "  --min-digits=N, --min-upper=N, --min-lower=N, --min-symbols=N",
    "                    どのパスワードにも数字、英大文字、英小文字、記号 (数字でも",
    "                    英字でもない文字) を N 文字以上含めます (N は 0 から 100).",
    "                    足りないパスワードは --every-class と同じく引き直します.",
    "                    プールにない種類、最小数の合計より短い桁数、満たす確率が",
    "                    1 万回に 1 回より低い規則 (--every-class も) は断ります",
    "  --strength        パスワード 1 個の強さ (エントロピー) をビットで表示します",
    "                    (コマンドラインでは標準エラー出力へ). 規則があれば規則を",
    "                    満たすパスワードのエントロピー. パスフレーズでは単語数 ×",
    "                    log2(異なる単語の数): ja の 6 語で 66.0 ビット. 区切りを",
    "                    引くと (単語数 - 1) × log2(区切りの文字の数) を加えます",
    "  --quiet           バナーと完了メッセージを表示しません",
    "                    (標準出力にはパスワードだけが 1 行に 1 個)",
    "  --output=ファイル, --output ファイル",
    "                    パスワードをファイルに書き、出力先を尋ねません. 本人だけが",
    "                    読み書きできる新しいファイルに書き終えてから、元のファイルと",
    "                    置き換えます (リンク、ディレクトリ、デバイスなどには",
    "                    書きません)",
    "  --copy            パスワードを表示せずクリップボードにコピーし、出力先を",
    "                    尋ねません. 行は LF でつなぎ、最後の行の後には付けません.",
    "                    あとでクリップボードにまだそのテキストがあれば消去します.",
    "                    --output とは一緒に使えません",
    "  --clear-after=秒数, --clear-after 秒数",
    "                    コピーしてからクリップボードを消去するまでの秒数 (0 から",
    "                    3600、既定は 45. 0 は消去しません). --copy と一緒に",
    "                    使います",
    "  --no-digits       数字を使いません",
    "  --no-upper        英大文字を使いません",
    "  --no-lower        英小文字を使いません",
    "                    (記号の引数や対話で選んだ記号はそのまま使います)",
    "  --exclude=文字, --exclude 文字",
    "                    その文字 (バイト) を記号も含めて使いません.",
    "                    D N B Y は読み替えません",
    "  --all-symbols     記号 32 個を全部使います. 引数は 2 つまでで、",
    "                    対話は記号を尋ねません",
    "  --no-symbols      記号を加えません (数字と英字だけ). 引数は 2 つまでで、",
    "                    対話は記号を尋ねません. --all-symbols、--words",
    "                    とは一緒に使えません",
    "  --words           パスワードの代わりにパスフレーズ (単語数の単語を",
    "                    区切り文字列でつないだもの) を生成します. 引数は",
    "                    単語数と生成パスフレーズ数の 2 つまでで、対話は",
    "                    単語数 (100 以下) と個数 (1000 以下) を尋ね、リストと",
    "                    その単語数を表示し、記号は尋ねません. --every-class、",
    "                    --no-digits、--no-upper、--no-lower、--exclude、",
    "                    --all-symbols、--no-symbols、--min-digits などとは",
    "                    一緒に使えません",
    "  --word-list=名前, --word-list 名前",
    "                    単語リスト (語数、出典とライセンス):",
    "                      ja        2048 語、BIP-39 の日本語、ヘボン式ローマ字 (MIT)",
    "                      ja-kana   2048 語、BIP-39 の日本語、かな (MIT)",
    "                      en        7776 語、EFF の長いリスト、英語 (CC BY 3.0 US)",
    "                      en-short  1296 語、EFF の短いリスト、英語 (CC BY 3.0 US)",
    "                      de        8192 語、diceware のドイツ語 (CC BY 3.0)",
    "                      es        2048 語、BIP-39 のスペイン語 (MIT)",
    "                      fr        2048 語、BIP-39 のフランス語 (MIT)",
    "                      it        2048 語、BIP-39 のイタリア語 (MIT)",
    "                      ko        2048 語、BIP-39 の韓国語 (MIT)",
    "                      pt-br     7776 語、diceware のブラジルポルトガル語",
    "                                (CC BY 3.0)",
    "                      zh-hans   2048 語、BIP-39 の中国語 (簡体字) (MIT)",
    "                      zh-hant   2048 語、BIP-39 の中国語 (繁体字) (MIT)",
    "                    ないときはロケールの言語のリスト: es_* は es、fr_* は fr、",
    "                    it_* は it、ko_* は ko、de_* は de、pt_BR は pt-br、zh_CN と",
    "                    zh_SG は zh-hans、zh_TW と zh_HK は zh-hant、ja_*、C、POSIX",
    "                    は ja、ほかは英語の表示なら en、日本語なら ja (--lang=ja",
    "                    なら ja、--lang=en なら en. この説明の最後に名前があります).",
    "                    ほかの名前は 1 行に 1 語の UTF-8 のファイル (de という名前の",
    "                    ファイルは ./de. CR LF も読み、前後の空白と空行は除き、",
    "                    繰り返した単語は最初の 1 つだけ. 単語は合成した形 (NFC) で",
    "                    比べます. 先頭の BOM は除きます. 空白、制御文字、書式文字、",
    "                    私用文字を含む単語は受け付けません. 16 MiB、異なる単語",
    "                    100 万語まで)",
    "                    ローマ字: し shi、ち chi、つ tsu、ふ fu、じ ぢ ji、",
    "                    ず づ zu、を o、ん n、しゃ sha、ちゅ chu、じょ jo、",
    "                    きゃ kya、いっち itchi、あっしゅく asshuku、",
    "                    はろうぃん harowin、じゆう jiyuu、はっぴょう happyou.",
    "                    ライセンスはファイル NOTICE にあります",
    "  --separator=文字列, --separator 文字列",
    "                    単語をつなぐ文字列 (既定は -. 空でもよく、",
    "                    与えたとおりに使います)",
    "  --separator-from=文字, --separator-from 文字",
    "                    単語の間の区切りを 1 つずつ、その文字 (スペースから ~ までの",
    "                    ASCII 文字) から単語と同じように引きます. --separator とは",
    "                    一緒に使えません",
    "  --capitalize      どの単語も最初の文字を大文字にします (かな、ハングル、",
    "                    漢字のように大文字のない文字はそのまま)",
    "  --lang=ja|en, --lang ja|en",
    "                    表示の言語 (ja は日本語、en は英語). ないときは",
] + ([
    "                    Windows の表示言語で決まり、LC_ALL、LC_MESSAGES、LANG、",
    "                    LANGUAGE があればそれが優先します",
] if ON_WINDOWS else [
    "                    LC_ALL、LC_MESSAGES、LANG、LANGUAGE で決まります",
]) + [
    "  --help, -h        この説明を表示します",
    "  --version, -V     バージョンとライセンスを表示します",
    "  --completion=シェル, --completion シェル",
    "                    シェル (bash、zsh、fish、powershell) の補完スクリプトを",
    "                    表示します (読み込み方は README にあります)",
    "",
]
HELP_JA_POSIX_EXAMPLES = [
    "例 (アカウントの初期パスワード 300 個を、本人だけが読めるファイルへ、",
    "    またはパイプへ):",
    "  veltrane --quiet --output=initial.txt --all-symbols 16 300",
    "  paste -d: users.txt <(veltrane --quiet 12 300 '') | chpasswd",
    "例 (パスワード 1 個をクリップボードへ. 45 秒後に消去します):",
    "  veltrane --copy --all-symbols 20 1",
]
HELP_JA_WINDOWS_EXAMPLES = [
    "例 (アカウントの初期パスワード 300 個を、本人だけが読めるファイルへ.",
    "    cmd でも PowerShell でも同じです):",
    "  veltrane --quiet --no-symbols --output=initial.txt 12 300",
    "  veltrane --quiet --output=initial.txt --all-symbols 16 300",
    "例 (パスワード 1 個をクリップボードへ. 45 秒後に消去します):",
    "  veltrane --copy --all-symbols 20 1",
]
HELP_JA_WORD_EXAMPLES = [
    "例 (数字 2 文字と記号 1 文字を求めるサイトには):",
    "  veltrane --all-symbols --min-digits=2 --min-symbols=1 12 5",
    "例 (数字と大文字を求める規則には、大文字で始めた単語を数字でつなぎます):",
    "  veltrane --words --capitalize --separator-from=0123456789 --strength 5 3",
    "  (規則は今もそれを求めるサイトのためのもの. NIST SP 800-63B-4 は長さ",
    "  (単独で使うパスワードなら 15 文字) を求め、種類の規則は求めません)",
    "例 (英語のリストの 6 語と、その強さ):",
    "  veltrane --words --word-list=en --strength 6 2",
    "",
]
HELP_JA_STATUSES = [
    "終了ステータス:",
    "  0  正常終了",
    "  1  質問の途中で入力が終わった、乱数源の失敗、メモリ不足、標準出力への",
    "     書き込みの失敗、ファイルを開けない、書き込めない、置き換えられない、",
    "     クリップボードを使えない (対話ではその回の終了の質問の後で)",
    "  2  パスワード桁数または生成パスワード数が 32 ビットの範囲の数値ではない、",
    "     知らないオプション、値のないオプション、一緒に使えないオプション、",
    "     --every-class や最小数を満たせない (短すぎる、プールにない種類、",
    "     満たす確率が 1 万回に 1 回より低い)、使える文字が残らない、",
    "     単語リストのファイルを読めない、単語リストになっていない、",
    "     --output のファイルと同じ、または --copy で ASCII 以外のバイトか",
    "     1 MiB を超えるもの",
]
# The help names the list a run without --word-list uses: in the C locale, ja.
HELP = lines(*(text(line) for line in HELP_JA_HEAD + (HELP_JA_WINDOWS_EXAMPLES if ON_WINDOWS else
                                                    HELP_JA_POSIX_EXAMPLES) + HELP_JA_WORD_EXAMPLES +
               ["--word-list がないときの単語リストは、ここでは ja です.", ""] + HELP_JA_STATUSES))
VERSION = lines(b"veltrane 1.0.0", text("ライセンス: MIT (Copyright (c) 2026 the Veltrane authors)"))


class command_line_run(unittest.TestCase):
    def test_prints_banner_and_passwords_only(self):
        result = run(["12", "5", "#$"])
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        passwords = password_lines(result.stdout)
        self.assertEqual(len(passwords), 5)
        for password in passwords:
            self.assertEqual(len(password), 12)
            self.assertTrue(set(password) <= set(BASE + b"#$"), password)

    def test_never_reads_standard_input(self):
        # The input pipe stays open and empty: a read would block until the timeout.
        command = RUNNER + [PROGRAM, "3", "2", ""]
        with workdir() as wd, started(command, 30, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, cwd=wd) as process:
            out = process.stdout.read()
            status = finished(process, 30)
        self.assertEqual(status, 0)
        self.assertEqual(len(password_lines(out)), 2)

    def test_redirected_output_file_holds_banner_and_passwords(self):
        with workdir() as wd:
            path = os.path.join(wd, "out")
            with open(path, "wb") as f:
                result = run(["7", "3", ""], stdout=f)
            with open(path, "rb") as f:
                data = f.read()
        self.assertEqual(result.returncode, 0)
        self.assertEqual([len(p) for p in password_lines(data)], [7, 7, 7])

    def test_numbers_take_no_maximum_and_leading_text_rules(self):
        cases = [
            (["101", "2", ""], [101, 101]),
            (["12abc", "1", ""], [12]),
            (["+12", "1", ""], [12]),
            (["012", "1", ""], [12]),
            (["  12", "1", ""], [12]),
            (["-0", "2", ""], [0, 0]),
            (["0", "3", ""], [0, 0, 0]),
            (["-5", "2", ""], [0, 0]),
            (["5", "0", ""], []),
            (["5", "-3", ""], []),
            (["5", "-2147483648", ""], []),
            (["-2147483648", "1", ""], [0]),
            (["4", "2", "", "extra", "more"], [4, 4]),
        ]
        for args, lengths in cases:
            result = run(args)
            self.assertEqual(result.returncode, 0, args)
            self.assertEqual([len(p) for p in password_lines(result.stdout)], lengths, args)

    def test_text_after_the_digits_is_ignored_with_a_warning_once(self):
        def warning(name, argument, value, rest):
            return message('%s "%s" は %d と読みます (数字の後の "%s" は無視します).' % (name, argument, value, rest))
        length_1, count_2 = "引数1 (パスワード桁数)", "引数2 (生成パスワード数)"
        for args, stdin, lengths, shown in [
                (["1O", "5", ""], b"", [1] * 5, warning(length_1, "1O", 1, "O")),
                (["16", "1e3", ""], b"", [16], warning(count_2, "1e3", 1, "e3")),
                (["12abc", "2 x", "#"], b"", [12] * 2,
                 warning(length_1, "12abc", 12, "abc") + warning(count_2, "2 x", 2, " x")),
                (["--strength", "-3.5", "+1-", ""], b"", [0],
                 warning(length_1, "-3.5", -3, ".5") + warning(count_2, "+1-", 1, "-") +
                 lines(text("パスワード 1 個の強さは 0.0 ビットです."))),
                # Two passes of the dialogue read the argument: one warning.
                (["2a"], b"3 0 0 1 4 0 0 0\n", None, warning(length_1, "2a", 2, "a")),
                (["--words", "3x", "2"], b"", None,
                 warning("引数1 (パスフレーズの単語数)", "3x", 3, "x")),
                (["--words", "3", "2;"], b"", None,
                 warning("引数2 (生成パスフレーズ数)", "2;", 2, ";")),
                # White space before the number is no text after it.
                (["  12", "\t2", ""], b"", [12, 12], b""),
        ]:
            with self.subTest(args=args):
                result = run(args, stdin=stdin)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stderr, shown)
                if lengths is not None:
                    self.assertEqual([len(p) for p in password_lines(result.stdout)], lengths)
        dialogue = run(["2a"], stdin=b"3 0 0 1 4 0 0 0\n").stdout
        self.assertEqual(dialogue.count(BANNER), 2)
        self.assertEqual(dialogue.count(text("パスワード桁数は 2 です.")), 2)
        words = run(["--words", "3x", "2"]).stdout.split(NEWLINE)
        self.assertEqual([len(line.split(b"-")) for line in words[1:-1]], [3, 3])

    def test_count_has_no_maximum(self):
        result = run(["3", "1001", "#"])
        self.assertEqual(len(password_lines(result.stdout)), 1001)

    def test_a_number_that_does_not_convert_ends_with_status_2(self):
        for args, named in [(["abc", "5", ""], b"1"), (["", "5", ""], b"1"), (["-", "5", ""], b"1"),
                            (["--strength", "x", "5", ""], b"1"), (["12", "--help", ""], b"2"),
                            (["12", "-V"], b"2"), (["12", "--every-class", ""], b"2"),
                            (["2147483648", "1", ""], b"1"), (["12", "x", ""], b"2"),
                            (["12", "-2147483649", "#"], b"2"), (["12", " "], b"2"),
                            # Just past 2^64 and 2^63, and 10^999: not 5, -5 or 0 wrapped around.
                            (["18446744073709551621", "1", ""], b"1"), (["-18446744073709551621", "1", ""], b"1"),
                            (["12", "+18446744073709551621", ""], b"2"), (["9223372036854775813", "1", ""], b"1"),
                            (["12", "-9223372036854775813", ""], b"2"), (["1" + "0" * 999, "1", ""], b"1")]:
            result = run(args, stdin=b"")
            self.assertEqual(result.returncode, 2, args)
            self.assertEqual(result.stdout, lines(BANNER), args)
            self.assertIn(named, result.stderr, args)
            self.assertIn(b"veltrane [", result.stderr, args)

    def test_an_option_after_the_first_argument_is_a_symbol_text(self):
        read_as_symbols = " は記号として読みました (オプションは最初の引数より前に書きます)."
        ignored = '使われない引数です (無視します): 引数4 "--version"'
        for args, pool, warning in [
                (["12", "5", "--help"], BASE + b"-ehlp", '引数3 "--help"' + read_as_symbols),
                (["12", "5", "-V"], BASE + b"-V", '引数3 "-V"' + read_as_symbols),
                (["12", "5", "", "--version"], BASE, ignored)]:
            result = run(args)
            self.assertEqual(result.returncode, 0, args)
            self.assertEqual(result.stderr, message(warning), args)
            passwords = password_lines(result.stdout)
            self.assertEqual(len(passwords), 5, args)
            for password in passwords:
                self.assertEqual(len(password), 12, args)
                self.assertTrue(set(password) <= set(pool), (args, password))

    @unittest.skipIf(RUNNER or not os.path.exists("/proc/self/status"), "reads the program's own /proc entry")
    def test_memory_stays_bounded_for_a_long_password(self):
        # A program that held the password would need 10 MB on top of its own few,
        # which the same job with a tenth of the length shows.
        few = peak_kib([PROGRAM, "1000000", "1", ""])
        peak = peak_kib([PROGRAM, "10000000", "1", ""])
        self.assertGreater(few, 0)
        self.assertLess(peak - few, 1024, (few, peak))
        if not SANITIZED:
            # A sanitizer's runtime adds shadow memory and caches for every thread.
            self.assertLess(peak, 9 * 1024)


def peak_kib(command):
    """The largest resident size seen while `command` runs; it must succeed."""
    peak = 0
    with workdir() as wd, started(command, 60, stdout=subprocess.DEVNULL, cwd=wd) as process:
        while process.poll() is None:
            peak = max(peak, high_water_kib(process.pid))
            time.sleep(0.005)
    assert process.returncode == 0, (command, process.returncode)
    return peak


class help_and_version(unittest.TestCase):
    def test_options_ask_for_the_help_or_the_version(self):
        for args, shown in [(["--help"], HELP), (["-h"], HELP), (["--version"], VERSION), (["-V"], VERSION),
                            # What follows the option is ignored.
                            (["--help", "12", "5", "#"], HELP), (["-h", "x"], HELP), (["-h", ""], HELP),
                            (["-V", "--help"], VERSION), (["--version", "12", "5", "", "more"], VERSION),
                            # After the policy options too.
                            (["--every-class", "--strength", "--help"], HELP),
                            (["--no-look-alikes", "-V", "12"], VERSION),
                            # An option the program does not know, after the help, is never read.
                            (["-h", "--bogus"], HELP), (["--help", "-z", "12"], HELP), (["-V", "--bogus"], VERSION)]:
            with workdir() as wd:
                result = run(args, stdin=b"12 5 0 0 0\n", cwd=wd)
                self.assertEqual(os.listdir(wd), [], args)
            self.assertEqual(result.returncode, 0, args)
            self.assertEqual(result.stdout, shown, args)
            self.assertEqual(result.stderr, b"", args)

    def test_version_is_the_banners(self):
        banner = run(["1", "0", ""]).stdout.split(NEWLINE)[0]
        version = run(["--version"]).stdout.split(NEWLINE)[0]
        self.assertEqual(banner, b"-*- Veltrane ver." + version[len(b"veltrane "):] + b" -*-")


def high_water_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


@unittest.skipUnless(can_script_random(), "needs the scripted random source")
class command_line_run_with_scripted_random(unittest.TestCase):
    def run_scripted(self, args, values):
        with workdir() as wd:
            return run(args, env=scripted_env(values, wd))

    def test_passwords_follow_the_procedure_exactly(self):
        rng = random.Random(7)
        for length, count, symbols, pool in [
            (12, 5, "#$", BASE + b"#$"),
            (70, 2, "", BASE),
            (9, 3, "DNBY a#", BASE + b"#&\"%\\a"),
            (20, 2, "a#", BASE + b"#a"),
            (5, 2, b"\xe3\x83\xbc!", BASE + b"\x83\xbc\xe3!"),
            (8, 3, "--help", BASE + b"-ehlp"),
        ]:
            values = [rng.getrandbits(32) for _ in range(length * count)]
            result = self.run_scripted([str(length), str(count), symbols], values)
            self.assertEqual(result.returncode, 0, result.stderr)
            assert_same_lines(self, result.stdout, lines(BANNER, *expected_passwords(pool, length, count, values)),
                              symbols)

    def test_a_failing_random_source_ends_with_status_1(self):
        result = self.run_scripted(["12", "5", ""], list(range(59)))
        self.assertEqual(result.returncode, 1)
        self.assertNotEqual(result.stderr, b"")


@unittest.skipUnless(can_script_random() and os.environ.get("VELTRANE_REFERENCE"),
                     "needs the scripted random source and the reference program")
class large_jobs_with_scripted_random(unittest.TestCase):
    """Jobs large enough for the writer's threads, character for character."""

    def test_match_the_reference_exactly(self):
        every_byte = bytes(b for b in range(1, 256) if b != ord(" "))
        rng = random.Random(12)
        for length, count, symbols in [
            (100, 3000, SYMBOLS),   # the pool of 94
            (1000, 250, b""),       # the pick position wraps in every password
            (3, 100000, b"#"),
            (400, 700, every_byte),  # 316 positions: the plain walk
        ]:
            pool = command_line_pool(symbols)
            values = [rng.getrandbits(32) for _ in range(length * count)]
            with workdir() as wd:
                env = scripted_env(values, wd)
                with open(env["VELTRANE_RANDOM_FILE"], "rb") as script:
                    reference = run_within([os.environ["VELTRANE_REFERENCE"], str(length), str(count), pool.hex()],
                                           60, stdin=script, stdout=subprocess.PIPE, check=True)
                result = run([str(length), str(count), symbols], env=env, timeout=30)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(len(pool), len(set(symbols) - {ord(" ")}) + 62)
            expected = lines(BANNER) + reference.stdout
            assert_same_lines(self, result.stdout, expected,
                              "%d x %d from %d positions" % (length, count, len(pool)))


if __name__ == "__main__":
    unittest.main()
