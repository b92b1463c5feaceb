// One small set of books, for every report to agree with. The fiscal year is 2026; 2025 is closed.
//
// A dollar is 40 pesos until January 2026 and 50 from February. Only 102 is kept in dollars, so only it has imp_me.
// Lines are of their entry's branch unless said; "s1/2" is sector 1, section 2. Entries are of user 1 unless said.
//
//   no. date      journal   branch  debits                        credits
//    1  01/01/25  1, "C"    1       101 40,000                    301 40,000
//    2  15/12/25  3         1       101  8,000                    401  8,000 s1/1
//    3  31/12/25  1, "C"    1       301 40,000; 401 8,000 s1/1    101 48,000
//    4  01/01/26  1, "C"    1       101 48,000                    301 40,000; 302 8,000
//    5  10/01/26  4         1       120.50 20,000                 201 20,000
//    6  20/01/26  3         2       110 12,000                    401 12,000 s1/1
//    7  31/01/26  5         2       501  6,000 s1/1               120.50 6,000, of branch 1
//    8  05/02/26  2, user 2 2       102  5,000                    110  5,000
//    9  05/02/26  2         1       201 10,000; 502 2,500.50 s2/1 101 12,500.50, its first line
//   10  28/02/26  3         1       101  4,000                    401  4,000 s1/2
//   11  10/03/26  2         1       101  1,000                    110  1,000
//
// From 01/01/26 to 28/02/26, the panels' default period on the tests' clock:
//
//                                               pesos                          dollars            branch 2
//   code    heading                       debits    credits     balance  debits credits   balance   balance
//   101     110101001 CAJA PESOS       52,000.00  12,500.50   39,499.50   1,280  250.01  1,029.99
//   102     110101002 CAJA DOLARES      5,000.00               5,000.00     100            100.00     5,000
//   110     110201001 DEUDORES PLAZA   12,000.00   5,000.00    7,000.00     300  100       200.00     7,000
//   120.50  110301001 MERCADERIAS      20,000.00   6,000.00   14,000.00     500  150       350.00
//                     assets           89,000.00  23,500.50   65,499.50   2,180  500.01  1,679.99
//   201     210101001 PROVEEDORES      10,000.00  20,000.00  -10,000.00     200  500      -300.00
//   301     310101001 CAPITAL                     40,000.00  -40,000.00        1,000    -1,000.00
//   302     310101002 RESULTADOS ACUM.             8,000.00   -8,000.00          200      -200.00
//   401     410101001 VENTAS PLAZA                16,000.00  -16,000.00          380      -380.00   -12,000
//   501     510101001 COSTO DE VENTAS   6,000.00               6,000.00     150            150.00     6,000
//   502     510201001 ALQUILERES        2,500.50               2,500.50   50.01             50.01
//                     profit                                   7,499.50                    179.99
//
// 2025 without its closing entry: 101 has 48,000 (1,200 dollars), 301 -40,000 and 401 -8,000. With it, all are zero.
// Posting code 103 (BANCO) never moves. Every account has its four upper headings.
#pragma once

namespace qev {

class Database;

// Into empty tables: the company LA ESPAÑOLA S.A., its branches (CASA CENTRAL and SALTO), currencies, sectors and
// sections, the preferences, the chart and the entries.
void store_small_books(Database& db);

}  // namespace qev
