/*
 * Holds the report's words for nine languages, each as an array whose i-th text translates the
 * i-th English source text. languages and sources list the table's keys and sources in order.
 * label first finds the language's table, then the position of the source among the English texts,
 * and returns that position's text from the table. That shared order is the rule everything rests
 * on: a new source text needs its translation at the same place in every table.
 */
#include "reportlabels.h"

#include <cstring>

namespace ReportLabels {

namespace {

// The English texts, as the program writes them (labels end in " : ", which English reports keep).
const char *const sourceTexts[] = {
    // The report writer's labels and the disclaimer.
    "Right Iris File : ",
    "Left Iris File : ",
    "Item : ",
    "Location : ",
    "Pattern : ",
    "Colour : ",
    "Reading : ",
    "Precautions : ",
    "Health advice : ",
    "Further advice : ",
    "An iris reading is not a diagnosis, and an iris sign is not an illness by itself. If you have "
    "complaints, or before you change a treatment, see a doctor.",
    // The header.
    "Iridology Analysis",
    "Client : ",
    "Reference : ",
    "Gender : ",
    "Female",
    "Male",
    "Age : ",
    "Notice : This is not a medical report! It is for your reference only!",
    "Report Date : ",
    // The colours and patterns of a finding.
    "Golden Yellow",
    "Brown",
    "Deep Brown",
    "Dark",
    "Lacuna / Crypts",
    "Pigment Spot",
    "Pit / Radial Furrow",
};
// The count is taken from the array itself (27 texts here) and sizes each table's texts array, so
// a table that lists more texts than there are sources does not compile.
constexpr int sourceCount = int(sizeof(sourceTexts) / sizeof(sourceTexts[0]));

// One language: its knowledge-base key and its 27 texts in source order.
struct Table
{
    // Compared exactly, case included, with the key a caller passes to label.
    const char *language;
    const char *texts[sourceCount];
};

// One entry per language, its texts in the order of sourceTexts. Each language writes its labels
// with its own punctuation (no blank before the colon), addresses the reader formally, and uses
// the words its knowledge-base texts use for the sign, the zone, the colours and the patterns.
// "Item" numbers the signs of one eye, so it reads "Sign 1" in each language, without a colon.
// The "Reading" label is the interpretation of the sign, as in the disclaimer beside it.
const Table tables[] = {
    {"Spanish",
     {"Fotografía del iris derecho: ", "Fotografía del iris izquierdo: ", "Signo ", "Zona: ", "Tipo de signo: ",
      "Color: ", "Interpretación: ", "Precauciones: ", "Consejos de salud: ", "Otras indicaciones: ",
      "La interpretación del iris no es un diagnóstico, y un signo del iris no es, por sí solo, una "
      "enfermedad. Si tiene molestias, o antes de cambiar un tratamiento, consulte a un médico.",
      "Análisis iridológico", "Cliente: ", "Referencia: ", "Sexo: ", "Femenino", "Masculino", "Edad: ",
      "Aviso: este no es un informe médico. Solo tiene carácter informativo.", "Fecha del informe: ",
      "Amarillo dorado", "Marrón", "Marrón oscuro", "Oscuro", "Laguna / cripta", "Mancha de pigmento",
      "Fosa / surco radial"}},
    {"Malay",
     {"Foto iris kanan: ", "Foto iris kiri: ", "Tanda ", "Zon: ", "Jenis tanda: ", "Warna: ", "Tafsiran: ",
      "Langkah berjaga-jaga: ", "Nasihat kesihatan: ", "Nasihat lanjut: ",
      "Tafsiran iris bukan diagnosis, dan tanda iris bukan penyakit dengan sendirinya. Jika anda mengalami "
      "ketidakselesaan, atau sebelum mengubah sebarang rawatan, sila berjumpa doktor.",
      "Analisis Iridologi", "Klien: ", "Rujukan: ", "Jantina: ", "Perempuan", "Lelaki", "Umur: ",
      "Notis: Ini bukan laporan perubatan. Ia hanya untuk rujukan anda.", "Tarikh laporan: ",
      "Kuning keemasan", "Perang", "Perang tua", "Gelap", "Lakuna / kripta", "Tompok pigmen",
      "Lekuk kecil / alur jejari"}},
    {"Korean",
     {"오른쪽 홍채 사진: ", "왼쪽 홍채 사진: ", "징후 ", "부위: ", "징후 유형: ", "색상: ", "해석: ",
      "주의 사항: ", "건강 조언: ", "추가 조언: ",
      "홍채 해석은 진단이 아니며, 홍채 징후 자체가 질병을 뜻하지도 않습니다. 불편한 증상이 있거나 "
      "치료를 바꾸기 전에는 의사와 상담하십시오.",
      "홍채 분석", "고객: ", "참조 번호: ", "성별: ", "여성", "남성", "연령: ",
      "알림: 이 보고서는 의료 보고서가 아니며 참고용으로만 제공됩니다.", "보고서 작성일: ",
      "황금색", "갈색", "짙은 갈색", "어두운 색", "열공 / 소와", "색소 반점", "작은 함몰 / 방사구"}},
    {"Portuguese",
     {"Foto da íris direita: ", "Foto da íris esquerda: ", "Sinal ", "Zona: ", "Tipo de sinal: ", "Cor: ",
      "Interpretação: ", "Precauções: ", "Orientações de saúde: ", "Outras orientações: ",
      "A interpretação da íris não é um diagnóstico, e um sinal da íris não é, por si só, uma doença. "
      "Se tiver queixas, ou antes de mudar um tratamento, procure um médico.",
      "Análise iridológica", "Cliente: ", "Referência: ", "Sexo: ", "Feminino", "Masculino", "Idade: ",
      "Aviso: este não é um relatório médico. Serve apenas como referência.", "Data do relatório: ",
      "Amarelo-dourado", "Marrom", "Marrom-escuro", "Escuro", "Lacuna / cripta", "Mancha de pigmento",
      "Cavidade / sulco radial"}},
    {"Russian",
     {"Снимок правой радужки: ", "Снимок левой радужки: ", "Признак ", "Зона: ", "Тип признака: ", "Цвет: ",
      "Интерпретация: ", "Меры предосторожности: ", "Советы по здоровью: ", "Дополнительные советы: ",
      "Иридологическая интерпретация не является диагнозом, а признак радужки сам по себе не означает "
      "болезни. При жалобах, а также перед изменением лечения обратитесь к врачу.",
      "Иридологический анализ", "Клиент: ", "Номер: ", "Пол: ", "Женский", "Мужской", "Возраст: ",
      "Внимание: это не медицинское заключение. Отчёт носит исключительно справочный характер.",
      "Дата отчёта: ",
      "Золотисто-жёлтый", "Коричневый", "Тёмно-коричневый", "Тёмный", "Лакуна / крипта", "Пигментное пятно",
      "Ямка / радиальная борозда"}},
    {"Persian",
     {"عکس عنبیه راست: ", "عکس عنبیه چپ: ", "نشانه ", "ناحیه: ", "نوع نشانه: ", "رنگ: ", "تفسیر: ",
      "نکات احتیاطی: ", "توصیه‌های سلامت: ", "توصیه‌های بیشتر: ",
      "تفسیر عنبیه تشخیص پزشکی نیست و هیچ نشانه‌ای در عنبیه به‌خودی‌خود بیماری به شمار نمی‌رود. "
      "اگر ناراحتی دارید، یا پیش از تغییر هر درمانی، به پزشک مراجعه کنید.",
      "تحلیل عنبیه", "مراجعه‌کننده: ", "شماره پرونده: ", "جنسیت: ", "زن", "مرد", "سن: ",
      "توجه: این گزارش پزشکی نیست و فقط برای آگاهی شما تهیه شده است.", "تاریخ گزارش: ",
      "زرد طلایی", "قهوه‌ای", "قهوه‌ای تیره", "تیره", "شکاف / حفره", "لکه رنگدانه", "فرورفتگی / شیار شعاعی"}},
    {"Polish",
     {"Zdjęcie prawej tęczówki: ", "Zdjęcie lewej tęczówki: ", "Znak ", "Strefa: ", "Rodzaj znaku: ",
      "Kolor: ", "Interpretacja: ", "Środki ostrożności: ", "Porady zdrowotne: ", "Dalsze wskazówki: ",
      "Interpretacja tęczówki nie jest diagnozą, a znak w tęczówce sam w sobie nie oznacza choroby. "
      "W razie dolegliwości, a także przed zmianą leczenia, należy skonsultować się z lekarzem.",
      "Analiza irydologiczna", "Klient: ", "Numer referencyjny: ", "Płeć: ", "Kobieta", "Mężczyzna", "Wiek: ",
      "Uwaga: to nie jest raport medyczny. Ma on wyłącznie charakter informacyjny.", "Data raportu: ",
      "Złocistożółty", "Brązowy", "Ciemnobrązowy", "Ciemny", "Lakuna / krypta", "Plamka barwnikowa",
      "Dołek / bruzda promienista"}},
    {"Czech",
     {"Snímek pravé duhovky: ", "Snímek levé duhovky: ", "Znak ", "Zóna: ", "Druh znaku: ", "Barva: ",
      "Výklad: ", "Doporučená opatření: ", "Rady pro zdraví: ", "Další doporučení: ",
      "Výklad duhovky není diagnóza a znak v duhovce sám o sobě neznamená nemoc. Máte-li potíže, nebo než "
      "změníte léčbu, poraďte se s lékařem.",
      "Iridologická analýza", "Klient: ", "Referenční číslo: ", "Pohlaví: ", "Žena", "Muž", "Věk: ",
      "Upozornění: toto není lékařská zpráva. Slouží pouze pro informaci.", "Datum zprávy: ",
      "Zlatožlutá", "Hnědá", "Tmavohnědá", "Tmavá", "Lakuna / krypta", "Pigmentová skvrna",
      "Jamka / radiální rýha"}},
    {"Bulgarian",
     {"Снимка на десния ирис: ", "Снимка на левия ирис: ", "Признак ", "Зона: ", "Вид признак: ", "Цвят: ",
      "Тълкуване: ", "Предпазни мерки: ", "Здравни съвети: ", "Допълнителни съвети: ",
      "Тълкуването на ириса не е диагноза, а признакът в ириса сам по себе си не е болест. При оплаквания, "
      "както и преди да промените лечение, потърсете лекар.",
      "Иридологичен анализ", "Клиент: ", "Референтен номер: ", "Пол: ", "Женски", "Мъжки", "Възраст: ",
      "Внимание: това не е медицински доклад. Служи само за информация.", "Дата на доклада: ",
      "Златистожълт", "Кафяв", "Тъмнокафяв", "Тъмен", "Лакуна / крипта", "Пигментно петно",
      "Ямка / радиална бразда"}},
};

} // namespace

// The keys come out in the order of the tables array.
QStringList languages()
{
    QStringList list;
    for (const Table &table : tables)
        list << QLatin1String(table.language);
    return list;
}

// The sources are decoded as UTF-8, the same way label decodes the translations.
QStringList sources()
{
    QStringList list;
    for (const char *source : sourceTexts)
        list << QString::fromUtf8(source);
    return list;
}

// Two linear scans, small enough for a handful of labels per report. The source is matched by
// content with strcmp, not by pointer, so any C string with the same text finds its entry.
// Example: label("Spanish", "Age : ") finds "Age : " at index 17 and returns the Spanish table's
// index 17, "Edad: ".
QString label(const QString &language, const char *source)
{
    for (const Table &table : tables) {
        // The table keys are ASCII, so comparing them as Latin-1 matches the knowledge-base keys
        // exactly.
        if (language != QLatin1String(table.language))
            continue;
        for (int i = 0; i < sourceCount; ++i) {
            if (std::strcmp(source, sourceTexts[i]) == 0)
                return QString::fromUtf8(table.texts[i]);
        }
        // The language was found but the source is not among the texts. The scan stops here, and
        // an empty result lets ReportLanguage::translate fall back to the English source.
        return QString();
    }
    return QString();
}

} // namespace ReportLabels
