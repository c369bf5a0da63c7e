// The bot names, many cultures mixed so that a race table reads like players from around the world.

#include "ui/tools/bot_names.h"

#include <algorithm>

namespace gb::bot_names {

const std::string_view kFirstNames =
    "James John Robert Michael William David Richard Joseph Thomas Charles Christopher Daniel Matthew "
    "Anthony Mark Donald Steven Paul Andrew Joshua Kenneth Kevin Brian George Timothy Ronald Edward Jason "
    "Jeffrey Ryan Jacob Gary Nicholas Eric Jonathan Stephen Larry Justin Scott Brandon Benjamin Samuel "
    "Gregory Alexander Frank Patrick Raymond Jack Dennis Jerry Tyler Aaron Jose Adam Nathan Henry Douglas "
    "Zachary Peter Mary Patricia Jennifer Linda Elizabeth Barbara Susan Jessica Sarah Karen Lisa Nancy "
    "Betty Sandra Margaret Ashley Kimberly Emily Donna Michelle Carol Amanda Melissa Deborah Stephanie "
    "Dorothy Rebecca Sharon Laura Cynthia Amy Kathleen Angela Shirley Brenda Emma Anna Pamela Nicole "
    "Samantha Katherine Christine Helen Debra Rachel Carolyn Janet Maria Catherine Heather Diane Olivia "
    "Julie Joyce Victoria Ruth Virginia Lauren Kelly Liam Oliver Lucas Levi Sebastian Mateo Owen Theodore "
    "Wyatt Luke Julian Grayson Leo Jayden Lincoln Isaac Hudson Ezra Caleb Nolan Cameron Hunter Eli Connor "
    "Jaxon Dominic Everett Miles Axel Declan Rowan Silas Micah Ryder Easton Jude Bennett Harrison Waylon "
    "Weston Emmett Beau Finn Kai Brooks Theo Atlas Jasper Graham Wesley Ivan Maxwell Xavier Emilia Ava "
    "Mia Amelia Harper Ella Mohammed Ahmed Ali Omar Hassan Hussein Ibrahim Yusuf Khalid Tariq Karim "
    "Rashid Samir Nabil Faisal Hamza Zaid Bilal Amir Jamal Mustafa Mahmoud Salim Walid Nasser Fatima "
    "Aisha Zainab Mariam Noor Amina Huda Leila Yasmin Salma Rania Hana Dalia Rana Samira Nadia Farah Lina "
    "Zahra Soraya Jamila Khadija Safiya Malik Idris Anwar Rafiq Imran Arjun Rohan Vikram Ravi Rahul "
    "Sanjay Wei Jun Ming Hao Lei Jie Tao Bo Yong Feng Gang Qiang Chen Hui Xin Yan Jing Ling Mei Li Fang "
    "Xiu Yu Lan Hong Ying Ping Qing Zhen Na Hiroshi Takeshi Kenji Haruto Yuto Sota Ren Daiki Kaito Riku "
    "Shota Kenta Ryota Yuki Akira Satoshi Makoto Naoki Sakura Yui Hina Aoi Rin Mio Yuna Haruka Nanami "
    "Ayaka Misaki Carlos Luis Miguel Jorge Pedro Manuel Alejandro Diego Fernando Javier Ricardo Rafael "
    "Sergio Andres Eduardo Roberto Pablo Raul Enrique Francisco Antonio Alberto Hector Mario Ruben Emilio "
    "Cesar Ignacio Gonzalo Rodrigo Santiago Martin Joaquin Tomas Adrian Alvaro Hugo Marcos Lorena Lucia "
    "Carmen Rosa Isabel Pilar Dolores Paula Marta Cristina Raquel Beatriz Alicia Natalia Silvia Esther "
    "Ines Irene Rocio Nuria Sonia Joao Tiago Rui Nuno Duarte Goncalo Afonso Vasco Bruno Andre Filipe "
    "Fabio Leandro Thiago Gustavo Vinicius Matheus Caio Felipe Renato Marcelo Paulo Leticia Larissa "
    "Bianca Juliana Carolina Rafaela Vitoria Marina Luana Tatiana Priscila Adriana Simone Regina Pierre "
    "Louis Antoine Nicolas Julien Mathieu Guillaume Olivier Philippe Francois Laurent Sebastien "
    "Christophe Thierry Benoit Etienne Maxime Alexandre Romain Clement Baptiste Arnaud Cedric Florian "
    "Quentin Remi Yves Gilles Marcel Lucien Gaston Henri Emile Camille Manon Lea Juliette Margaux Oceane "
    "Amelie Aurelie Celine Elodie Sandrine Nathalie Isabelle Sylvie Brigitte Monique Colette Genevieve "
    "Mathilde Adele Agathe Apolline Capucine Solene Louise Coralie Hans Klaus Jurgen Dieter Wolfgang "
    "Helmut Gunther Stefan Andreas Matthias Tobias Lukas Felix Jonas Leon Maximilian Niklas Moritz Jannik "
    "Fabian Dominik Johannes Friedrich Heinrich Karl Otto Ernst Rolf Uwe Bernd Lars Sven Torsten Holger "
    "Ralf Dirk Jens Anke Birgit Claudia Sabine Petra Ute Heike Silke Katrin Anja Jana Lena Leonie Lara "
    "Hanna Marlene Greta Frieda Ida Mila Emilie Johanna Giovanni Giuseppe Francesco Marco Luca Matteo "
    "Alessandro Lorenzo Davide Federico Riccardo Stefano Paolo Massimo Claudio Enzo Salvatore Vittorio "
    "Emanuele Carlo Pietro Tommaso Gabriele Leonardo Filippo Giulia Francesca Chiara Alessia Martina "
    "Federica Elisa Giorgia Beatrice Ginevra Vittoria Serena Ilaria Paola Rita Rosalia Donatella Ornella "
    "Luciana Carla Antonella Lucrezia Gianna Noemi Alba Dmitri Sergei Alexei Nikolai Vladimir Mikhail "
    "Andrei Pavel Yuri Boris Oleg Igor Konstantin Anton Maxim Artem Kirill Roman Denis Ilya Stanislav "
    "Vadim Gennady Arkady Olga Natasha Svetlana Irina Ekaterina Anastasia Yelena Galina Lyudmila Oksana "
    "Daria Polina Kseniya Vera Nadezhda Lyuba Zoya Inna Raisa Alla Valentin Bogdan Taras Yaroslav Danylo "
    "Mykola Petro Olena Halyna Solomiya Piotr Tomasz Krzysztof Pawel Marcin Michal Lukasz Jakub Kacper "
    "Szymon Wojciech Grzegorz Rafal Mariusz Jaroslaw Zbigniew Tadeusz Kazimierz Agnieszka Katarzyna "
    "Malgorzata Joanna Magdalena Ewa Dorota Zofia Aleksandra Weronika Marzena Jadwiga Halina Bozena Wanda "
    "Grazyna Ondrej Jiri Petr Vaclav Radek Zdenek Lenka Jitka Pavla Tereza Zuzana Marek Milan Dusan "
    "Branko Goran Dragan Zoran Nenad Milos Jovana Milica Dragana Snezana Vesna Erik Anders Johan Magnus "
    "Henrik Fredrik Mikael Bjorn Olof Gustav Viktor Oskar Nils Sten Leif Ingvar Torbjorn Per Knut Arne "
    "Sigurd Haakon Ole Morten Jesper Rasmus Soren Mads Kasper Emil Ingrid Astrid Sigrid Karin Birgitta "
    "Malin Elin Frida Linnea Maja Ebba Saga Tuva Hedda Solveig Ragnhild Liv Kari Berit Gunhild Mette "
    "Pernille Tove Dorthe Kirsten Signe Juha Matti Mikko Ciaran Padraig Niall Eoin Cormac Fergus Ronan "
    "Darragh Oisin Cian Aidan Colm Eamon Seamus Brendan Kieran Conor Siobhan Aoife Niamh Saoirse Ciara "
    "Roisin Sinead Orla Grainne Maeve Clodagh Aisling Deirdre Brigid Fiona Eilidh Morag Kirsty Ailsa "
    "Callum Hamish Angus Ewan Alasdair Rhys Dafydd Gareth Owain Iwan Bryn Emrys Cerys Carys Seren Bethan "
    "Gwen Nia Ffion Angharad Tegan Kwame Kofi Kojo Yaw Kwabena Kwaku Ama Akosua Adwoa Abena Efua Akua "
    "Chinedu Emeka Obinna Ikenna Chidi Nnamdi Uche Ngozi Chioma Adaeze Nkechi Amaka Ifeoma Oluwaseun "
    "Tunde Femi Bayo Segun Ayodele Folake Yetunde Bisi Funmilayo Kemi Abebe Tesfaye Dawit Haile Yonas "
    "Selam Meron Tigist Hiwot Almaz Juma Baraka Jabari Kamau Otieno Wanjiru Akinyi Njeri Zawadi Amani "
    "Imani Neema Tane Nikau Aroha Anahera Manaia Hemi Kahu Moana Keola Leilani Kalani Makoa Nalani Ikaika "
    "Mahina Sione Tevita Losana Mele Viliami Sefo Malia Talia Ofa Yosef Avraham Yitzhak Moshe Eitan Noam "
    "Ariel Omer Yonatan Itai Tamar Noa Shira Yael Adi Liora Avigail Dafna Ronit Hila Orly Batya Efrat "
    "Gideon Boaz Uri Asher Emre Burak Mehmet Kemal Cem Can Deniz Ozan Baris Selim Tarik Murat Serkan "
    "Volkan Elif Zeynep Ayse Emine Merve Ebru Derya Esra Gizem Ceren Seda Dilek Sibel Aylin Ece Defne "
    "Arash Nikos Giorgos Dimitris Yannis Kostas Christos Panagiotis Vasilis Stavros Spyros Thanos Manolis "
    "Eleni Katerina Despina Ioanna Vasiliki Athena Dimitra Eirini Chrysa Zoe Calliope Andreea Ioana Mihai "
    "Florin Cristian Radu Sorin Dorin Vlad Raluca Simona Roxana Oana Corina Alexandra Laszlo Zoltan Gabor "
    "Istvan Attila Balazs Levente Zsolt Tamas Csaba Eszter Zsofia Katalin Reka Orsolya Aniko Krisztina "
    "Timea Ahanu Chayton Dakota Tallulah Winona Cheyenne Sequoia Aiyana Kiona Nayeli Hakan Elan Istas "
    "Kele Sakari Tayanita Chenoa";

const std::string_view kFamilyNames =
    "Smith Johnson Williams Brown Jones Miller Davis Wilson Anderson Taylor Thomas Moore Martin Jackson "
    "Thompson White Harris Clark Lewis Robinson Walker Young Allen King Wright Scott Hill Green Adams "
    "Baker Nelson Carter Mitchell Roberts Turner Phillips Campbell Parker Evans Edwards Collins Stewart "
    "Morris Murphy Cook Rogers Morgan Peterson Cooper Reed Bailey Garcia Rodriguez Martinez Hernandez "
    "Lopez Gonzalez Perez Sanchez Ramirez Torres Flores Rivera Gomez Diaz Reyes Cruz Morales Ortiz "
    "Gutierrez Chavez Ramos Ruiz Alvarez Mendoza Castillo Jimenez Moreno Romero Herrera Medina Aguilar "
    "Vargas Castro Guzman Fernandez Munoz Salazar Rojas Delgado Vega Soto Contreras Silva Sandoval "
    "Navarro Molina Campos Suarez Rios Dominguez Cortes Santos Oliveira Souza Lima Pereira Costa Carvalho "
    "Almeida Ferreira Ribeiro Alves Gomes Martins Rocha Barbosa Araujo Cardoso Teixeira Correia Dias "
    "Nascimento Moura Monteiro Mendes Pinto Freitas Vieira Lopes Coelho Macedo Fonseca Azevedo Tavares "
    "Nogueira Cunha Batista Pires Moreira Sousa Matos Baptista Leite Brandao Magalhaes Rezende Figueiredo "
    "Peixoto Cavalcanti Guimaraes Queiroz Siqueira Bernard Dubois Robert Richard Petit Durand Leroy "
    "Moreau Simon Laurent Lefebvre Michel Girard Roux Vincent Fournier Morel Girault Andre Mercier Dupont "
    "Bonnet Francois Legrand Garnier Faure Rousseau Blanc Guerin Muller Henry Roussel Nicolas Perrin "
    "Morin Mathieu Clement Gauthier Dumont Fontaine Chevalier Robin Masson Gerard Nguyen Boyer Denis "
    "Lemaire Duval Joly Gautier Mueller Schmidt Schneider Fischer Weber Wagner Becker Schulz Hoffmann "
    "Schaefer Koch Bauer Richter Klein Wolf Schroeder Neumann Schwarz Zimmermann Braun Krueger Hofmann "
    "Hartmann Lange Werner Schmitz Krause Meier Lehmann Schmid Schulze Maier Koehler Herrmann Koenig "
    "Walter Mayer Huber Kaiser Fuchs Peters Lang Scholz Moeller Weiss Jung Hahn Schubert Vogel Friedrich "
    "Keller Rossi Russo Ferrari Esposito Bianchi Romano Colombo Ricci Marino Greco Bruno Gallo Conti "
    "Deluca Mancini Giordano Rizzo Lombardi Moretti Barbieri Fontana Santoro Mariani Rinaldi Caruso "
    "Ferrara Galli Martini Leone Longo Gentile Martinelli Vitale Lombardo Serra Coppola Desantis Dangelo "
    "Marchetti Parisi Villa Conte Ferraro Ferri Fabbri Bianco Marini Grasso Valentini Messina Sala Ivanov "
    "Smirnov Kuznetsov Popov Vasiliev Petrov Sokolov Mikhailov Novikov Fedorov Morozov Volkov Alekseev "
    "Lebedev Semenov Egorov Pavlov Kozlov Stepanov Nikolaev Orlov Andreev Makarov Nikitin Zakharov "
    "Zaitsev Solovyov Borisov Yakovlev Grigoriev Romanov Vorobyov Sergeev Kuzmin Frolov Alexandrov "
    "Dmitriev Korolev Gusev Kiselev Ilyin Maksimov Polyakov Sorokin Vinogradov Kovalev Belov Medvedev "
    "Antonov Tarasov Zhukov Nowak Kowalski Wisniewski Wojcik Kowalczyk Kaminski Lewandowski Zielinski "
    "Szymanski Wozniak Dabrowski Kozlowski Jankowski Mazur Kwiatkowski Krawczyk Piotrowski Grabowski "
    "Nowakowski Pawlowski Michalski Nowicki Adamczyk Dudek Zajac Wieczorek Jablonski Krol Majewski "
    "Olszewski Jaworski Wrobel Malinowski Pawlak Witkowski Walczak Stepien Gorski Rutkowski Michalak "
    "Sikora Ostrowski Baran Duda Szewczyk Tomaszewski Pietrzak Marciniak Wroblewski Zalewski Jakubowski "
    "Andersson Johansson Karlsson Nilsson Eriksson Larsson Olsson Persson Svensson Gustafsson Pettersson "
    "Jonsson Jansson Hansson Bengtsson Lindberg Lindstrom Lindqvist Lindgren Berg Axelsson Bergstrom "
    "Lundberg Lundqvist Mattsson Berglund Fredriksson Sandberg Henriksson Forsberg Sjoberg Wallin "
    "Engstrom Eklund Danielsson Lundin Hakansson Bjork Bergman Gunnarsson Holm Wikstrom Samuelsson "
    "Isaksson Fransson Bergqvist Nystrom Holmberg Arvidsson Lofgren Soderberg Dejong Jansen Devries "
    "Vandenberg Vandijk Bakker Janssen Visser Smit Meijer Mulder Bos Vos Hendriks Vanleeuwen Dekker "
    "Brouwer Dewit Dijkstra Smits Degraaf Kok Jacobs Haan Vermeulen Vandenbroek Boer Verhoeven Kuipers "
    "Vandam Schouten Willems Hoekstra Koster Prins Huisman Peeters Maes Claes Goossens Wouters Desmet "
    "Mertens Willaert Lambrechts Verbeke Segers Coppens Michiels Wang Li Zhang Liu Chen Yang Huang Zhao "
    "Wu Zhou Xu Sun Ma Zhu Hu Guo He Lin Gao Luo Zheng Liang Xie Song Tang Han Feng Deng Cao Peng Zeng "
    "Xiao Tian Dong Pan Yuan Cai Jiang Yu Du Ye Cheng Wei Su Lu Ding Ren Shen Yao Jin Fu Sato Suzuki "
    "Takahashi Tanaka Watanabe Ito Yamamoto Nakamura Kobayashi Kato Yoshida Yamada Sasaki Yamaguchi "
    "Matsumoto Inoue Kimura Hayashi Shimizu Yamazaki Mori Abe Ikeda Hashimoto Yamashita Ishikawa Nakajima "
    "Maeda Fujita Ogawa Goto Okada Hasegawa Murakami Kondo Ishii Saito Sakamoto Endo Aoki Fujii Nishimura "
    "Fukuda Ota Miura Fujiwara Okamoto Matsuda Nakagawa Nakano Harada Kim Lee Park Choi Cho Yoon Jang Lim "
    "Oh Seo Shin Kwon Hwang Ahn Jeon Yoo Ko Moon Son Bae Baek Heo Nam Sim Noh Ha Kwak Sung Cha Joo Woo "
    "Min Ryu Na Ji Eom Chae Won Cheon Bang Gong Hyun Ham Byun Yeom Yeo Chu Do Tran Le Pham Hoang Phan Vu "
    "Vo Dang Bui Ngo Duong Ly Truong Dinh Mai Trinh Luu Chau Quach Ton Thai Kieu Ta Phung Ong Diep Vuong "
    "Sharma Verma Gupta Singh Kumar Patel Shah Mehta Joshi Desai Reddy Rao Nair Menon Pillai Iyer Iyengar "
    "Chatterjee Banerjee Mukherjee Das Bose Ghosh Sen Dutta Chakraborty Saxena Srivastava Mishra Pandey "
    "Tiwari Dubey Tripathi Agarwal Bansal Goyal Jain Kapoor Khanna Malhotra Chopra Arora Bhatia Sethi "
    "Anand Kaur Gill Sandhu Dhillon Grewal Sidhu Khan Ahmed Ali Hussain Rahman Hassan Malik Qureshi "
    "Siddiqui Sheikh Chaudhry Butt Mirza Baig Akhtar Javed Iqbal Haider Abbasi Farooqui Ansari Rashid "
    "Aziz Karim Hamid Nasser Haddad Khoury Saleh Mansour Farah Aboud Nassar Masri Najjar Sabbagh Darwish "
    "Kassab Hakim Qasim Sayed Abdullah Yousef Ibrahim Mahmoud Osman Suleiman Amin Bakr Tahir Pappas "
    "Georgiou Nikolaou Dimitriou Ioannou Vasileiou Economou Athanasiou Karagiannis Alexiou Makris "
    "Antoniou Petridis Stavrou Demetriou Kyriakou Panagiotou Apostolou Theodorou Michailidis Zervas "
    "Sarris Oganesyan Petrosyan Sargsyan Harutyunyan Hakobyan Grigoryan Beridze Kapanadze Gelashvili "
    "Maisuradze Tsiklauri Lomidze Okafor Okonkwo Eze Nwosu Adeyemi Ogunleye Balogun Okeke Nwachukwu "
    "Chukwu Obi Afolabi Adebayo Bello Abubakar Mohammed Danjuma Olawale Oyelaran Mensah Asante Owusu "
    "Boateng Osei Agyeman Appiah Darko Ofori Tetteh Quaye Acheampong Kamara Sesay Conteh Bangura Koroma "
    "Diallo Bah Barry Camara Sow Toure Traore Keita Coulibaly Diop Ndiaye Fall Sarr Gueye Perera Fernando "
    "Jayawardena Bandara Dissanayake Rajapaksa Gunawardena Herath Santoso Wijaya Susanto Hidayat Setiawan "
    "Kusuma Pratama Saputra Nugroho Wibowo Gunawan Halim Sutanto Salim Rahardjo Teo Goh Koh Chua Chong "
    "Wee Ismail Rahim Yusof Hamzah Bakar Razak Bautista Ocampo Aquino Rosa Manalo Soriano Tolentino Dizon "
    "Mercado Salvador Sison Lacson Wongsuwan Saetang Srisuk Chaiyaporn Thongchai Phromma Rattanakorn "
    "Boonmee Kaewkla Suksawat Jaidee Sombat Phanich Nakarin Inthavong Keomany Sisavath Chanthavong Vongsa "
    "Sok Chhay Chea Heng Meas Pich Sam Khieu Tuhiwai Ngata Parata Tamihana Horomona Aperahama Takerei "
    "Tupou Fifita Taufa Vaipulu Faleafa Tuilagi Leota Soliai Mahe Kealoha Kahananui Akana Makoa Nakoa "
    "Kaleo Begay Yazzie Benally Tsosie Nez Harjo Tallchief Redcloud Whitehorse Littlebear Eagleheart "
    "Agbaje Akande Ajayi Fashola Ogunbiyi Okoro Uzoma Ibe Anyanwu Nnadi Achebe Soyinka Okri Emecheta";

namespace {
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    for (size_t start = 0; start < text.size();) {
        const size_t blank = std::min(text.find(' ', start), text.size());
        found.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    return found;
}
}  // namespace

const std::vector<std::string_view>& first_names() {
    static const std::vector<std::string_view> names = words(kFirstNames);
    return names;
}

const std::vector<std::string_view>& family_names() {
    static const std::vector<std::string_view> names = words(kFamilyNames);
    return names;
}

}  // namespace gb::bot_names
