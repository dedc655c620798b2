import { LEGAL_UPDATED, LegalPageLayout, type LegalSection } from './LegalPageLayout';

const SECTIONS: readonly LegalSection[] = [
  {
    heading: '1. The product',
    paragraphs: [
      'QUOR is a desktop program for managing personal finances in South Africa: cards and transactions, budgets, goals, debts, assets, insurance, tax-free savings, medical aid, reports and calculators.',
      'It runs entirely on your computer and keeps your records in a local database. It needs an internet connection only to refresh exchange rates.',
    ],
  },
  {
    heading: '2. License grant',
    paragraphs: [
      "You may install QUOR and use it to manage your own or your household's finances, on as many of your own computers as you like.",
      'You may not sell, sublicense or redistribute QUOR as a product of your own, or remove its notices. These terms give you no right to the QUOR name.',
    ],
  },
  {
    heading: '3. Your data & your ownership',
    paragraphs: [
      'Everything you enter into QUOR belongs to you. Its makers do not receive it, see it or claim any right to it.',
      'Your data lives in one file on your computer. You can back it up, export your transactions as CSV or delete everything from the Settings page at any time.',
      'Because no copy exists anywhere else, keeping backups is up to you: nobody can recover records lost with a failed disk or a deleted file.',
    ],
  },
  {
    heading: '4. Prohibited uses',
    paragraphs: [
      "Do not use QUOR to keep records for an unlawful purpose, to mislead a tax authority or a lender, or to alter the program in ways that put other people's data at risk.",
    ],
  },
  {
    heading: '5. Updates',
    paragraphs: [
      'QUOR does not update itself or look for updates. You install new versions yourself, and a new version brings your database up to date the first time it opens it.',
    ],
  },
  {
    heading: '6. Refunds',
    paragraphs: [
      'Where you paid for QUOR, refunds are handled by the seller you bought it from, under their terms and the Consumer Protection Act where it applies.',
    ],
  },
  {
    heading: '7. Disclaimer of warranties',
    paragraphs: [
      'QUOR is provided as it is, without warranties of any kind, express or implied, including fitness for a particular purpose and freedom from errors.',
      'Its calculations, tax estimates and exchange rates are aids to planning only; the Disclaimer explains what they can and cannot tell you.',
    ],
  },
  {
    heading: '8. Limitation of liability',
    paragraphs: [
      "As far as the law allows, QUOR's makers are not liable for any loss that arises from using the program, including lost data, financial losses and decisions taken on the strength of its figures.",
    ],
  },
  {
    heading: '9. Termination',
    paragraphs: [
      'You may stop using QUOR at any time by removing the program and its data folder. Your licence ends if you break these terms; your data remains yours either way.',
    ],
  },
  {
    heading: '10. Contact',
    paragraphs: [
      'Questions about these terms can go to the makers of QUOR through the place you obtained the program from.',
    ],
  },
];

export function TermsPage() {
  return (
    <LegalPageLayout title="Terms of Service & EULA" updated={LEGAL_UPDATED} sections={SECTIONS} />
  );
}
