import { LEGAL_UPDATED, LegalPageLayout, type LegalSection } from './LegalPageLayout';

const SECTIONS: readonly LegalSection[] = [
  {
    heading: '1. Summary',
    paragraphs: [
      'QUOR keeps your financial records on your own computer, in one file that only you control. There is no QUOR account, no sign-in and no copy of your data anywhere else.',
      'Nothing you enter leaves your computer unless you write it out yourself, as a backup or an export, to a place you choose.',
    ],
  },
  {
    heading: '2. What QUOR stores',
    paragraphs: [
      'Everything you enter (cards, transactions, budgets, goals, assets, policies, journal entries and your settings) is kept in one SQLite database file, ploverbook.db, in your application-data folder: on Linux, com.quor.desktop inside ~/.local/share or inside $XDG_DATA_HOME when that is set. QUOR creates the file the first time it starts.',
      "Files you attach to transactions are copied into a documents folder beside the database. The window's web view keeps only its own caches and the state of the page you are on, in your cache folder (com.quor.desktop inside ~/.cache, or inside $XDG_CACHE_HOME when that is set); they hold none of your records.",
    ],
  },
  {
    heading: '3. Optional PIN lock',
    paragraphs: [
      'You can set a PIN of 4 to 8 digits on the Settings page. QUOR then locks its window when it starts, whenever the window loses focus and after 5 minutes without activity. The PIN is stored only in your local database, as a salted SHA-256 hash rather than the digits themselves; it hides the window but does not encrypt your data.',
    ],
  },
  {
    heading: '4. What QUOR does NOT collect',
    paragraphs: [
      'QUOR has no account, no analytics, no telemetry, no advertising and no crash reporting. Its makers never receive anything you enter.',
      'The only network request the program makes fetches exchange rates, and it sends nothing but a currency code (for example ZAR). When you are offline, QUOR uses the rates it saved last.',
    ],
  },
  {
    heading: '5. Exports, backups & OCR',
    paragraphs: [
      'Backups (.quor files) and CSV exports of your transactions are written only where you choose in the save dialog. They hold your records in readable form, so keep them somewhere safe. A backup does not hold the files you attached to transactions.',
      'Receipt scanning reads the text of a receipt image with a text-recognition engine that runs on your computer. Neither the image nor the text it finds is sent anywhere.',
    ],
  },
  {
    heading: '6. South Africa (POPIA)',
    paragraphs: [
      'In terms of the Protection of Personal Information Act, QUOR processes your personal information only on your own device and only for your own purposes; its makers never receive it, and you can correct or delete it at any time.',
    ],
  },
  {
    heading: '7. Data retention & deletion',
    paragraphs: [
      'Your records stay in ploverbook.db until you remove them. Reset All Data on the Settings page permanently deletes your cards, transactions, budgets, goals and every other record, your PIN included.',
      'A reset also deletes the files you attached from the documents folder. To remove every trace of QUOR, close it and delete its folder com.quor.desktop from your application-data folder; uninstalling the program alone leaves your data in place.',
    ],
  },
  {
    heading: '8. Children',
    paragraphs: [
      'QUOR is not aimed at children and collects nothing from anyone, children included; a family that keeps a budget for a child keeps it on its own computer like any other record.',
    ],
  },
  {
    heading: '9. Changes to this policy',
    paragraphs: [
      'If a later version of QUOR handles your data differently, this policy changes with it and the date at the top shows when. The policy that applies is the one that comes with the version you use.',
    ],
  },
  {
    heading: '10. Contact',
    paragraphs: [
      'Questions about privacy in QUOR can go to its makers through the place you obtained the program from.',
    ],
  },
];

export function PrivacyPage() {
  return <LegalPageLayout title="Privacy Policy" updated={LEGAL_UPDATED} sections={SECTIONS} />;
}
