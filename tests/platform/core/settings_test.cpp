/*
 * Checks how qev.ini is read and when it is refused. The file is read while a Settings object is
 * built, so the refusals come from the constructor, and a file written later needs a new object.
 * Values are asked for as section/name, without regard to case. A line that is unreadable,
 * unknown, repeated or ambiguous stops the reading with its number, rather than being skipped. The
 * last tests cover the file's own nature, the workstation's name and the environment.
 */
#include "platform/core/settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringEncoder>

#include "support/test_folder.h"

namespace qev {
namespace {

TEST(Settings, ReadsAFileWrittenOnAnySystem) {
    const TestFolder folder{TestFolder::Tables::none};
    // One file mixes a byte order mark, CRLF line ends, blanks around names and values, comments
    // with both signs and a section in capitals.
    folder.write("qev.ini",
                 "\xEF\xBB\xBF; sucursal\r\n[Server]\r\n Host = añil \r\nDatabase=qev\r\n\r\n  # después\r\n"
                 "[ backup ]\r\nDespues=a=b;c\r\n[drives]\r\nC = /srv\r\n");
    const Settings settings{folder.path()};
    EXPECT_EQ(settings.value("server/HOST"), "añil");
    // Only the first = parts the name from the value, and a semicolon with no blank before it
    // belongs to the value.
    EXPECT_EQ(settings.value("backup/despues"), "a=b;c");
    EXPECT_EQ(settings.value("drives/c"), "/srv");
    // The second argument is the answer for a name that the file does not give.
    EXPECT_EQ(settings.value("server/port", "5432"), "5432");
    // The byte order mark written here is what tells UTF-16 from UTF-8.
    QStringEncoder utf16{QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom};
    folder.write("qev.ini", utf16(u"[bps]\r\nvalidador=ñ"));
    EXPECT_EQ(Settings{folder.path()}.value("bps/validador"), "ñ");
}

// A line saved in Latin-1, say by an editor of another system, would name its folder garbled.
TEST(Settings, NamesTheLineThatItCannotRead) {
    const TestFolder folder{TestFolder::Tables::none};
    const struct {
        QByteArray written;
        Text said;
    } cases[]{
        {"[server]\n\nhost servidor\n",
         "No se puede leer la línea 3 de qev.ini: no es una sección entre corchetes, ni un dato con su nombre, = y su "
         "valor, ni un comentario."},
        {"[server] ; oficina\nhost = servidor\n",
         "No se puede leer la línea 1 de qev.ini: una sección se escribe sola en su línea, entre corchetes, como "
         "[server]; un comentario va en una línea aparte, que empiece con ; o #."},
        {"[drives]\nc = /srv/exportaci\xF3n\n", "No se puede leer la línea 2 de qev.ini: no es texto UTF-8."},
        {"\xEF\xBB\xBF[backup]\r\ncarpeta = /srv/a\xF1o\r\n",
         "No se puede leer la línea 2 de qev.ini: no es texto UTF-8."},
    };
    for (const auto& [written, said] : cases) {
        // Each case replaces the file, and the object built next reads it afresh.
        folder.write("qev.ini", written);
        EXPECT_EQ(failure_of([&] { Settings{folder.path()}; }), said) << written.toStdString();
    }
}

// A misspelt section or key, taken as not there, would send a workstation to a company of its own, or to the wrong
// server; so would one of the names that a test alone gives (system/, environment/).
TEST(Settings, RefuseByItsLineWhatQevDoesNotRead) {
    const TestFolder folder{TestFolder::Tables::none};
    // The list of what is read closes each of these messages, so a new section or name in the
    // settings must be added here too.
    const Text read =
        ". Las secciones y los datos que lee son:\n[server] host, port, database, user, schema, lector\n"
        "[support] web, address, telephone, email\n[drives] una letra de unidad, de la A a la Z\n"
        "[backup] carpeta, despues\n[bps] validador\n[remuneraciones] salario_minimo.";
    // A name is judged within its section: carpeta is read in [backup] but refused in [server]. A
    // drive is a bare letter, so c: is unknown although c is not, and a name before the first
    // section belongs to none.
    const struct {
        QByteArray written;
        Text said;
    } cases[]{
        {"; puesto 2\n[servidor]\nhost = 192.168.1.10\n", "línea 2 de qev.ini: QEV no lee una sección [servidor]"},
        {"[server]\n\nhots = 192.168.1.10\n", "línea 3 de qev.ini: QEV no lee un dato hots en [server]"},
        {"[backup]\ncarpeta = /srv/copias\n[server]\ncarpeta = /srv/copias\n",
         "línea 4 de qev.ini: QEV no lee un dato carpeta en [server]"},
        {"host = 192.168.1.10\n[server]\n", "línea 1 de qev.ini: el dato host no está en ninguna sección"},
        {"[drives]\nc = /srv\nc: = /srv\n", "línea 3 de qev.ini: QEV no lee un dato c: en [drives]"},
        {"[system]\n/etc/fstab = /tmp/fstab\n", "línea 1 de qev.ini: QEV no lee una sección [system]"},
    };
    for (const auto& [written, said] : cases) {
        folder.write("qev.ini", written);
        EXPECT_EQ(failure_of([&] { Settings{folder.path()}; }), "No se puede leer la " + said + read)
            << written.toStdString();
    }
}

// A value read otherwise than it was written would reach another schema, a new empty company, or another amount.
TEST(Settings, RefuseByItsLineAValueThatWouldBeReadOtherwiseThanWritten) {
    const TestFolder folder{TestFolder::Tables::none};
    // The blank before the sign makes the comment: "plata # x" is refused, while a=b;c, with no
    // blank, is read as a value in the first test.
    const Text comment =
        " lleva un comentario después de su valor: QEV lo leería como parte del valor. Escriba el "
        "comentario en una línea aparte, que empiece con ; o #.";
    const Text not_plain =
        " no es un nombre simple: sólo puede tener letras minúsculas sin acento, dígitos y _, y no "
        "empezar con un dígito.";
    // Left without a full stop, since each case ends it with its own advice or with none.
    const Text not_amount =
        " no es un importe escrito como lo lee QEV, con el punto sólo para los decimales y dos a lo sumo";
    const Text decimal_point = ", con el punto como signo decimal y sin separar los miles).";
    // Such a name follows the rules for plain names, so it needs a refusal of its own.
    const Text own =
        " es uno de los esquemas que el servidor guarda para sí, information_schema y los que empiezan con pg_ (el de "
        "pg_temp se borra al desconectarse cada puesto): elija otro nombre.";
    // Advice on an amount is given where the digits allow a single reading. In 22.268,00 the comma
    // must be the decimal sign, so 22268.00 is proposed; 1.023.600 has two points, which can just
    // part thousands, so 1023600 is. A repeated section or name is reported at its second line
    // together with the first, and [Drives] repeats [drives] because case does not count.
    const struct {
        QByteArray written;
        Text said;
    } cases[]{
        {"[server]\nschema = plata   ; la empresa de Juan\n", "línea 2 de qev.ini: el dato schema" + comment},
        {"[server]\nschema = plata # x\n", "línea 2 de qev.ini: el dato schema" + comment},
        {"[server]\nlector = qevu_lector ; lector\n", "línea 2 de qev.ini: el dato lector" + comment},
        {"[backup]\ncarpeta = /srv/copias ; el disco\n", "línea 2 de qev.ini: el dato carpeta" + comment},
        {"[server]\nschema = \"plata\"\n",
         "línea 2 de qev.ini: el valor del dato schema está entre comillas: QEV lo leería con ellas. Escríbalo sin "
         "comillas."},
        {"[server]\nschema = Plata\n",
         "línea 2 de qev.ini: el dato schema Plata tiene mayúsculas: escríbalo en minúsculas, ya que el servidor "
         "tomaría Plata por otro nombre que plata."},
        {"[server]\ndatabase = qev-oficina\n", "línea 2 de qev.ini: el dato database qev-oficina" + not_plain},
        {"[server]\nuser = 2qev\n", "línea 2 de qev.ini: el dato user 2qev" + not_plain},
        {"[server]\nhost = 192.168.1.10\ndatabase = qev\nschema = pg_temp\n",
         "línea 4 de qev.ini: el dato schema pg_temp" + own},
        {"[server]\nschema = information_schema\n", "línea 2 de qev.ini: el dato schema information_schema" + own},
        {"[server]\nhost = 192.168.1.10\ndatabase =\n",
         "línea 3 de qev.ini: el dato database está en blanco: indique su valor, o quite la línea."},
        {"[remuneraciones]\nsalario_minimo = 23.600\n", "línea 2 de qev.ini: el dato salario_minimo 23.600" +
                                                            not_amount +
                                                            " (escriba 23600, o 23600.00, sin separar los miles)."},
        {"[remuneraciones]\nsalario_minimo = 22.268,00\n",
         "línea 2 de qev.ini: el dato salario_minimo 22.268,00" + not_amount + " (escriba 22268.00" + decimal_point},
        {"[remuneraciones]\nsalario_minimo = 23600,5\n",
         "línea 2 de qev.ini: el dato salario_minimo 23600,5" + not_amount + " (escriba 23600.5" + decimal_point},
        {"[remuneraciones]\nsalario_minimo = 1.023.600\n",
         "línea 2 de qev.ini: el dato salario_minimo 1.023.600" + not_amount +
             " (escriba 1023600, o 1023600.00, sin separar los miles)."},
        // Either side's thousands, or three decimals: no advice is safe.
        {"[remuneraciones]\nsalario_minimo = 23,600\n",
         "línea 2 de qev.ini: el dato salario_minimo 23,600" + not_amount + "."},
        {"[remuneraciones]\nsalario_minimo = 23600.505\n",
         "línea 2 de qev.ini: el dato salario_minimo 23600.505" + not_amount + "."},
        {"[remuneraciones]\nsalario_minimo = veinte mil\n",
         "línea 2 de qev.ini: el dato salario_minimo veinte mil" + not_amount + "."},
        {"[backup]\ncarpeta = /srv/copias\ncarpeta = /media/disco\n",
         "línea 3 de qev.ini: el dato carpeta de [backup] ya se indicó en la línea 2: cada sección y cada dato se "
         "escriben una sola vez."},
        {"[drives]\nc = /srv\n[server]\nhost = a\n[Drives]\nC = /tmp\n",
         "línea 5 de qev.ini: la sección [drives] ya se indicó en la línea 1: cada sección y cada dato se escriben una "
         "sola vez."},
        {"[drives]\nc = /srv\nC = /tmp\n",
         "línea 3 de qev.ini: el dato c de [drives] ya se indicó en la línea 2: cada sección y cada dato se escriben "
         "una sola vez."},
    };
    for (const auto& [written, said] : cases) {
        // The file is written anew for each case, so the line numbers expected count from the top
        // of that case alone.
        folder.write("qev.ini", written);
        EXPECT_EQ(failure_of([&] { Settings{folder.path()}; }), "No se puede leer la " + said) << written.toStdString();
    }
    // The accepted limits of the rules above: a digit that is not first, an underscore that is,
    // and an amount with one decimal. They come back as the text that was written.
    folder.write(
        "qev.ini",
        "[server]\nhost = a\ndatabase = b\nschema = plata_2\nlector = _qev\n[remuneraciones]\nsalario_minimo = "
        "23600.5\n");
    const Settings settings{folder.path()};
    EXPECT_EQ(settings.value("server/schema"), "plata_2");
    EXPECT_EQ(settings.value("remuneraciones/salario_minimo"), "23600.5");
}

// Taken for no server, a [server] that says not where the company is would have the set-up make a company of the
// folder's own, which the workstation would then open.
TEST(Settings, RefuseByItsLineAServerThatSaysNotWhereTheCompanyIs) {
    const TestFolder folder{TestFolder::Tables::none};
    // The two missing names are described by the same words wherever they appear, alone or
    // together, so the cases are built from these pieces.
    const Text host =
        "el dato host, el nombre o la dirección del servidor (en la máquina del servidor, la carpeta de su socket, "
        "como /var/run/postgresql)";
    const Text database = "el dato database, la base de datos de la empresa en el servidor";
    // The ending for one missing name; the cases that lack both say "ambos" instead.
    const Text either = ". Agregue ese dato, o quite la sección si la empresa no está en un servidor.";
    // What is missing has no line, so the line of the section's heading is reported. In the second
    // case it is 3, after a comment and a blank line, and the section that follows makes no
    // difference.
    const struct {
        QByteArray written;
        Text said;
    } cases[]{
        {"[server]\nuser = qev\nschema = plata\n",
         "línea 1 de qev.ini: la sección [server] no dice dónde está la empresa: le falta " + host + ", y le falta " +
             database + ". Agregue ambos, o quite la sección si la empresa no está en un servidor."},
        {"; oficina\n\n[Server]\nport = 5432\n[drives]\nc = /srv\n",
         "línea 3 de qev.ini: la sección [server] no dice dónde está la empresa: le falta " + host + ", y le falta " +
             database + ". Agregue ambos, o quite la sección si la empresa no está en un servidor."},
        {"[drives]\nc = /srv\n[server]\nhost = 192.168.1.10\nuser = qev\n",
         "línea 3 de qev.ini: la sección [server] no dice dónde está la empresa: le falta " + database + either},
        {"[server]\ndatabase = qev\n",
         "línea 1 de qev.ini: la sección [server] no dice dónde está la empresa: le falta " + host + either},
    };
    for (const auto& [written, said] : cases) {
        folder.write("qev.ini", written);
        EXPECT_EQ(failure_of([&] { Settings{folder.path()}; }), "No se puede leer la " + said) << written.toStdString();
    }
    // The user and the port may be left to the server's client library, as for its own tools.
    folder.write("qev.ini", "[server]\nhost = 192.168.1.10\ndatabase = qev\n");
    // Host and database are enough for the section to count as naming a server.
    EXPECT_TRUE(Settings{folder.path()}.names_a_server());
}

// Every program reads it first: a pipe in its place kept them all waiting, with no window and no word.
TEST(Settings, RefuseAtOnceAFileThatIsNoPlainFileOrOneFarTooLong) {
    const TestFolder folder{TestFolder::Tables::none};
    const Text path = folder.path_of("qev.ini");
    // mkfifo fails if the name already exists, so the path is cleared first.
    QFile::remove(path);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Opening a pipe that has no writer would block, so the kind of file has to be found out
    // before it is opened for reading.
    EXPECT_EQ(failure_of([&] { Settings{folder.path()}; }),
              "El archivo de configuración " + path +
                  " no es un archivo común, sino una carpeta, una tubería o un dispositivo: no se lee.");
    QFile::remove(path);
    folder.write("qev.ini", "[server]\nhost=servidor\n");
    // The file starts with sound lines and is then stretched to 300 MB, so its length alone is the
    // reason for the refusal.
    ASSERT_TRUE(QFile::resize(path, 300 * 1024 * 1024));
    EXPECT_EQ(failure_of([&] { Settings{folder.path()}; }),
              "El archivo de configuración " + path + " pasa de 1 MB: no se lee.");
}

// A loop of links in place of qev.ini is refused by name, not taken for no qev.ini, which would have a workstation
// meant for the server open a file of its own.
TEST(Settings, RefuseByNameALinkThatLeadsNowhereAndFollowOneThatLeadsToAFile) {
    const TestFolder folder{TestFolder::Tables::none};
    const Text path = folder.path_of("qev.ini");
    folder.write("servidor.ini", "[server]\nhost=servidor\ndatabase=qev\n");
    // The same link is pointed in turn at itself, at a name that does not exist and at a good
    // file. The first two get different messages: a loop cannot be opened at all, whereas a link
    // to nothing is reported as a file not found.
    const struct {
        const char* link;
        const char* to;
        Text said;
    } cases[]{
        {"qev.ini", "qev.ini",
         "El archivo de configuración " + path + " es un enlace simbólico y no un archivo común: no se abre."},
        {"qev.ini", "falta.ini", "No se encontró el archivo de configuración " + path},
        {"qev.ini", "servidor.ini", "(no failure)"},
    };
    for (const auto& [link, to, said] : cases) {
        // Removes the link and not what it points to, so servidor.ini is still there for the last
        // case.
        QFile::remove(path);
        // The target is a bare name, which the system resolves from the folder that holds the
        // link. symlink accepts a target that does not exist, as the second case needs.
        ASSERT_EQ(symlink(to, QFile::encodeName(folder.path_of(link)).constData()), 0);
        EXPECT_EQ(failure_of([&] { Settings{folder.path()}; }), said) << to;
    }
    // The last case left qev.ini pointing to servidor.ini, so its values are read through the
    // link.
    EXPECT_EQ(Settings{folder.path()}.value("server/host"), "servidor");
}

// Two machines whose long names begin alike are one workstation, once the names are cut: that is said where the name
// is refused as in use.
TEST(Settings, AWorkstationIsNamedByItsVariableOrItsHostCutToTenLetters) {
    // The advice quotes the host without its domain: contable-02.oficina.example is named as
    // contable-02.
    const Text by_host = "Ese nombre es el de esta máquina, contable-02, cortado a 10 letras";
    const Text by_variable = "Ese nombre es el de la variable QEV_PUESTO, Contable-02, cortado a 10 letras";
    // A variable that is set wins over the host, even when it is empty: the last case gives an
    // empty name and not CAJA. The name is trimmed, put in capitals and cut to ten letters, so
    // contable-02, which has eleven, becomes CONTABLE-0. Names that fit bring no advice.
    const struct {
        std::optional<Text> variable;
        Text host;
        Text name;
        Text advice;
    } cases[]{
        {std::nullopt, "contable-02.oficina.example", "CONTABLE-0", by_host},
        {"Contable-02", "caja", "CONTABLE-0", by_variable},
        {std::nullopt, "caja-1.oficina.example", "CAJA-1", {}},
        {" caja 2 ", "contable-02", "CAJA 2", {}},
        {"", "caja", "", {}},
    };
    for (const auto& [variable, host, name, advice] : cases) {
        const WorkstationName named = workstation_named(variable, host);
        EXPECT_EQ(named.name, name) << host.toStdString();
        // Just the beginning of the advice is compared. An empty expectation would match anything
        // here, so the next line also requires both to be empty or neither.
        EXPECT_EQ(named.cut_advice.left(advice.size()), advice) << host.toStdString();
        EXPECT_EQ(named.cut_advice.isEmpty(), advice.isEmpty()) << host.toStdString();
    }
}

TEST(Settings, ReadTheEnvironmentUnlessAValueStandsInForIt) {
    const TestFolder folder{TestFolder::Tables::none};
    Settings settings{folder.path()};
    qputenv("QEV_SETTINGS_TEST", "del proceso");
    EXPECT_EQ(settings.environment("QEV_SETTINGS_TEST"), "del proceso");
    // The value set by hand wins although the process still has its own under the same name.
    settings.set("environment/QEV_SETTINGS_TEST", "de la prueba");
    EXPECT_EQ(settings.environment("QEV_SETTINGS_TEST"), "de la prueba");
    // Clears the variable so that it does not reach other tests run in this process.
    qunsetenv("QEV_SETTINGS_TEST");
    // A variable that is not set reads as an empty text, with no failure.
    EXPECT_EQ(settings.environment("QEV_SETTINGS_UNSET"), "");
}

}  // namespace
}  // namespace qev
