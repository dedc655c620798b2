// The Legal card: the three legal pages, readable inside the program.
import { Link } from '../../components/Link';

const LEGAL_LINKS = [
  { href: '/legal/terms', label: 'Terms of Service' },
  { href: '/legal/privacy', label: 'Privacy Policy' },
  { href: '/legal/disclaimer', label: 'Disclaimer' },
] as const;

export function LegalCard() {
  return (
    <>
      <p class="settings-card-text">
        The Terms, Privacy Policy, and Disclaimer, readable right inside QUOR.
      </p>
      <ul class="settings-links">
        {LEGAL_LINKS.map((link) => (
          <li key={link.href}>
            <Link href={link.href}>{link.label}</Link>
          </li>
        ))}
      </ul>
      <p class="settings-note">
        Questions about these documents? Ask QUOR's maker through the contact channels listed on
        the QUOR website.
      </p>
    </>
  );
}
