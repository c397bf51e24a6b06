// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/discmind/startup_dialogs.h"

namespace dm {

// Returns a string literal, which lives for the whole run and must not be freed. The continuation
// lines start with spaces that align them under their numbered item, so the layout holds only
// while the lines are not wrapped.
const char* LegacyOfferText() {
    return "★ディスクマインドプレーヤー★  旧形式の蔵書録を新形式にコンバートします。\r\n"
           "\r\n"
           "以下の点にご注意下さい。\r\n"
           "\r\n"
           "　（１）送信機能を追加した為、ＤｉｓｃＩＤの算出方法を変更しました。\r\n"
           " 　　　コンバートされた邦盤データは、今後ＣＤが挿入された後に送信対象と\r\n"
           " 　　　なります。コンバートされた洋盤データは、削除して再度登録するまで\r\n"
           " 　　　送信対象とはなりません。\r\n"
           "\r\n"
           "　（２）邦盤サーバー向けに「読み」を追加しました。既に登録済のデータには\r\n"
           " 　　　タイトルがそのまま入っていますので、送信前に必ず修正して下さい。\r\n"
           "\r\n"
           "　（３）邦盤サーバーではアルバム毎のＵＲＬが扱えます。\r\n"
           "\r\n"
           "　（４）邦盤のカテゴリーを整理しました。\r\n"
           " 　　　「ﾚｹﾞｴ」と「ｱｲﾄﾞﾙ」は「ﾎﾟｯﾌﾟｽ」に、「民謡」は「民族･伝統」となりました。";
}

const char* StartAbortedText() { return "「ディスクマインドプレーヤー」の起動を中止します。"; }

const char* ColourDepthWarningText() {
    return "「ディスクマインドプレーヤー」はＨｉｇｈＣｏｌｏｒ以上を推奨します。\r\n"
           "２５６色モードでも使用可能ですが、一部使えない機能があります。\r\n"
           "また２５６色モードでは、ＪＰＧ表示後等に色化けすることがあります。";
}

const char* AlreadyRunningText() { return "「ディスクマインドプレーヤー」は既に起動しています。"; }

// The path goes in unchanged between the brackets, and the result is a new string because it is
// built at run time.
std::string SettingsUnreadableText(const std::string& path) {
    return "設定ファイル「" + path +
        "」を読み込めません。\r\n"
        "既定の設定で起動します。このファイルは書き換えずに残します。";
}

// The text ends without a line break, so a caller that appends the folder has to add one.
const char* LockUnavailableText() {
    return "二重起動を防ぐためのファイルを作成できません。次のフォルダを確認して下さい。";
}

// Names the file that is in the way and asks the user to move it and start again.
std::string LegacyRefusedText(const std::string& path) {
    // The file holds the only copy of albums an earlier conversion skipped.
    return "旧形式の蔵書録をコンバートできません。\r\n"
           "「" +
        path +
        "」が既にあります。\r\n"
        "このファイルを別の場所に移してから、もう一度起動して下さい。";
}

} // namespace dm
