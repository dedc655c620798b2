// The shared page of the three legal texts: its own scroll area, a way back to the settings
// page where the texts are linked from, and a way back to the top.
import { useRef } from 'preact/hooks';
import { Icon } from '../../components/icons';
import { Link } from '../../components/Link';
import { copyrightLine } from '../copyright';

export interface LegalSection {
  heading?: string;
  paragraphs: readonly string[];
}

// The date every legal text was last revised.
export const LEGAL_UPDATED = 'August 28, 2026';

export function LegalPageLayout(props: {
  title: string;
  updated: string;
  sections: readonly LegalSection[];
}) {
  const scrollArea = useRef<HTMLDivElement>(null);
  return (
    <div class="legal-scroll hides-scrollbar" ref={scrollArea}>
      <article class="legal-column">
        <Link href="/settings" class="legal-back">
          <Icon name="chevronLeft" size={16} />
          Back to Settings
        </Link>
        <p class="section-label">QUOR · Legal</p>
        <h1 class="display-heading">{props.title}</h1>
        <p class="legal-updated">Last updated: {props.updated}</p>
        <div class="surface legal-panel">
          {props.sections.map((section, index) => (
            <section key={index}>
              {section.heading && <h2>{section.heading}</h2>}
              {section.paragraphs.map((paragraph, line) => (
                <p key={line}>{paragraph}</p>
              ))}
            </section>
          ))}
        </div>
        <p class="legal-closing">{copyrightLine()}</p>
        <button
          type="button"
          class="legal-top"
          onClick={() => scrollArea.current?.scrollTo({ top: 0, behavior: 'smooth' })}
        >
          <Icon name="arrowUp" size={16} />
          Back to top
        </button>
      </article>
    </div>
  );
}
